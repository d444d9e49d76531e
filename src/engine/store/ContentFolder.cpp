#include "engine/store/ContentFolder.h"

#include <fstream>
#include <sstream>

#include "engine/core/ContentError.h"

namespace brimble::engine {

std::optional<std::string> ContentFolder::Read(std::string_view file) const {
    const std::filesystem::path path = _root / std::filesystem::path(file);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) throw ContentError(path.string(), "", "the file cannot be read");
    return std::move(bytes).str();
}

std::string ContentFolder::NameOf(std::string_view file) const {
    return (_root / std::filesystem::path(file)).string();
}

}  // namespace brimble::engine
