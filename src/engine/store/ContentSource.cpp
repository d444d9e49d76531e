/*
 * Keeps one process-wide pointer to the content in use. A Scope swaps its source in and its
 * destructor puts the previous pointer back, so nested scopes unwind like a stack.
 */
#include "engine/store/ContentSource.h"

#include "engine/core/ServiceNotInstalledError.h"

namespace brimble::engine {

namespace {
const ContentSource* gInstalled = nullptr;
}  // namespace

const ContentSource& ContentSource::Installed() {
    if (gInstalled == nullptr) throw ServiceNotInstalledError("content source");
    return *gInstalled;
}

ContentSource::Scope::Scope(const ContentSource& source) : _previous(gInstalled) {
    gInstalled = &source;
}

ContentSource::Scope::~Scope() {
    gInstalled = _previous;
}

}  // namespace brimble::engine
