#include "engine/store/ContentFolder.h"

#include <fstream>

#include "engine/core/ContentError.h"

namespace brimble::engine {

std::optional<std::string> ContentFolder::Read(std::string_view file) const {
    const std::filesystem::path path = _root / std::filesystem::path(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    // One sized read: streaming the buffer into a string stream goes a character at a time,
    // which in the browser made reading the pictures a level brings up a third of its start.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (size < 0) throw ContentError(path.string(), "", "the file cannot be read");
    std::string bytes(std::size_t(size), '\0');
    in.seekg(0);
    if (size > 0 && !in.read(bytes.data(), size))
        throw ContentError(path.string(), "", "the file cannot be read");
    return bytes;
}

std::string ContentFolder::NameOf(std::string_view file) const {
    return (_root / std::filesystem::path(file)).string();
}

}  // namespace brimble::engine
