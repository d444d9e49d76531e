#include "engine/store/ResourceStore.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <fstream>
#include <sstream>

#include "engine/core/AppPaths.h"
#include "engine/core/ContentError.h"

namespace brimble::engine {

std::filesystem::path ResourceStore::FileOf(std::string_view path) {
    assert(!path.empty() && path.front() != '/' && "resource paths are relative to content/");
    std::filesystem::path file = AppPaths::ContentDir() / std::filesystem::path(path);
    file += ".json";
    return file;
}

std::optional<nlohmann::json> ResourceStore::Load(std::string_view path) {
    const std::filesystem::path file = FileOf(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) throw ContentError(file.string(), "", "the file cannot be read");
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
        throw ContentError(file.string(), "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace brimble::engine
