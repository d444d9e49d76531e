#include "backends/sdl/Picture.h"

#include <system_error>

namespace brimble::engine::sdl {

std::filesystem::path PictureFolder::FileOf(std::string_view id) const {
    return _artDir / (std::string(id) + ".svg");
}

std::unique_ptr<Picture> PictureFolder::Open(std::string_view id, std::string& error) const {
    const std::filesystem::path file = FileOf(id);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    return OpenFile(file, error);
}

std::string PictureFolder::NameOf(std::string_view id) const {
    return FileOf(id).string();
}

}  // namespace brimble::engine::sdl
