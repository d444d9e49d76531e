#include "backends/desktop/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <string>

namespace brimble::engine::desktop {

namespace {

// The file fontconfig picks for `pattern`, if its family is `family` (fontconfig always answers
// with something; a stand-in for Quicksand is not what we asked for).
std::optional<std::filesystem::path> Match(const char* pattern, const char* family) {
    if (!FcInit()) return std::nullopt;
    std::optional<std::filesystem::path> found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return std::nullopt;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        const bool familyOk =
            family == nullptr || (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
                                  std::string(reinterpret_cast<char*>(fam)) == family);
        if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            found = std::filesystem::path(reinterpret_cast<char*>(file));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

}  // namespace

std::optional<std::filesystem::path> FontFinder::Find(bool bold) const {
    // The package's own file first: starting fontconfig costs the window's start-up several
    // milliseconds, and it would only lead to the same file.
    const std::filesystem::path known =
        bold ? "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
             : "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(known, ec)) return known;
    if (auto f = Match(bold ? "Quicksand:bold" : "Quicksand:medium", "Quicksand")) return f;
    return Match(bold ? "sans-serif:bold" : "sans-serif", nullptr);
}

}  // namespace brimble::engine::desktop
