// FontFinder in a browser: the page ships the game's font in its own file system.
#include "backends/sdl/FontFinder.h"

#include <system_error>

namespace brimble::engine::sdl {

std::optional<std::filesystem::path> FontFinder::Find(bool bold) {
    const std::filesystem::path file =
        bold ? "/fonts/Quicksand-Bold.ttf" : "/fonts/Quicksand-Medium.ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    return std::nullopt;
}

}  // namespace brimble::engine::sdl
