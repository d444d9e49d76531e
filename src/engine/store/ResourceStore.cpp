/*
 * Turns a resource path into a file name, reads that file from the installed content and parses it
 * as JSON.
 */
#include "engine/store/ResourceStore.h"

#include <nlohmann/json.hpp>

#include <cassert>

#include "engine/core/ContentError.h"
#include "engine/store/ContentSource.h"

namespace brimble::engine {

namespace {
std::string FileOf(std::string_view path) {
    assert(!path.empty() && path.front() != '/' && "resource paths are relative to the content");
    // The extension is added unconditionally: "Config/Bomb" becomes "Config/Bomb.json", and a path
    // already ending in ".json" would get a second one.
    return std::string(path) + ".json";
}
}  // namespace

std::string ResourceStore::NameOf(std::string_view path) {
    return ContentSource::Installed().NameOf(FileOf(path));
}

std::optional<nlohmann::json> ResourceStore::Load(std::string_view path) {
    const ContentSource& content = ContentSource::Installed();
    const std::string file = FileOf(path);
    std::optional<std::string> text = content.Read(file);
    // Only a missing file gives nothing; an empty one goes on to the parser, which rejects it, and
    // so ends as a ContentError.
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
        throw ContentError(content.NameOf(file), "", std::string("not valid JSON: ") + e.what());
    }
}

}  // namespace brimble::engine
