/*
 * Maps a picture id to its SVG file in the content, reads the bytes and leaves making a picture of
 * them to FromBytes in the derived class.
 */
#include "backends/sdl/Picture.h"

#include "engine/core/ContentError.h"

namespace brimble::engine::sdl {

namespace {
std::string FileOf(std::string_view id) {
    return "art/" + std::string(id) + ".svg";
}
}  // namespace

std::unique_ptr<Picture> ContentPictures::Open(std::string_view id, std::string& error) const {
    const std::string file = FileOf(id);
    std::optional<std::string> bytes;
    try {
        bytes = _content->Read(file);
    } catch (const ContentError& e) {
        error = e.Reason();
        return nullptr;
    }
    // `error` is left untouched, which tells the caller that the file is missing rather than
    // unreadable.
    if (!bytes) return nullptr;
    return FromBytes(file, std::move(*bytes), error);
}

std::string ContentPictures::NameOf(std::string_view id) const {
    return _content->NameOf(FileOf(id));
}

}  // namespace brimble::engine::sdl
