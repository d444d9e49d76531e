/*
 * Looks a file up by its exact path and returns a copy of its bytes.
 */
#include "engine/store/MemoryContent.h"

namespace brimble::engine {

std::optional<std::string> MemoryContent::Read(std::string_view file) const {
    const auto found = _files.find(file);
    if (found == _files.end()) return std::nullopt;
    return found->second;
}

}  // namespace brimble::engine
