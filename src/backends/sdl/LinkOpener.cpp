/*
 * Checks that an address starts with a well-formed scheme before an opener acts on it, and logs a
 * refusal.
 */
#include "backends/sdl/LinkOpener.h"

#include <cctype>

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

bool LinkOpener::LooksLikeUrl(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // In "market:x" the colon is at 6, so the letter at 0 and characters 1 to 5 are checked.
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto ch = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(ch) && ch != '+' && ch != '-' && ch != '.') return false;
    }
    return true;
}

bool LinkOpener::Refused(std::string_view url) {
    if (LooksLikeUrl(url)) return false;
    Log::Warning("open url: refused an address without a scheme");
    return true;
}

}  // namespace brimble::engine::sdl
