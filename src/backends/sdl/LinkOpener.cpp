// The address check of UrlOpener, shared by the desktop opener and the browser's.
#include <cctype>

#include "backends/sdl/UrlOpener.h"

namespace brimble::engine::sdl {

bool UrlOpener::LooksLikeUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto ch = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(ch) && ch != '+' && ch != '-' && ch != '.') return false;
    }
    return true;
}

}  // namespace brimble::engine::sdl
