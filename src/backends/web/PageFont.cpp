/*
 * Chooses between two fixed font files by weight.
 */
#include "backends/web/PageFont.h"

#include <system_error>

namespace brimble::engine::web {

std::optional<std::filesystem::path> PageFont::Find(bool bold) const {
    const std::filesystem::path file =
        bold ? "/fonts/Quicksand-Bold.ttf" : "/fonts/Quicksand-Medium.ttf";
    // With an error code, a failed lookup gives an empty result instead of an exception.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    return std::nullopt;
}

}  // namespace brimble::engine::web
