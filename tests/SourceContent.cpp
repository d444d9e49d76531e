// Every test program reads the source tree's content, as a program in the build folder does,
// unless a test installs other content for itself.
#include "engine/store/ContentFolder.h"

namespace {
const brimble::engine::ContentFolder gSourceContent{BRIMBLE_CONTENT_DIR};
const brimble::engine::ContentSource::Scope gReading{gSourceContent};
}  // namespace
