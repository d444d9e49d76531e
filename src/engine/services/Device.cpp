/*
 * Translates between system languages, their names and locale codes, holds the process's one
 * device pointer, and escapes text for URLs. The language functions are plain lookups in two
 * constant tables and need no device. `Instance` does: it hands out what `SetInstance` stored last
 * and throws while that is null.
 */
#include "engine/services/Device.h"

#include <array>
#include <cctype>
#include <string>

#include "engine/core/ServiceNotInstalledError.h"

namespace brimble::engine {

namespace {
// Indexed by the enum's numeric value, so the order must match `SystemLanguage` exactly: English
// is the eleventh enumerator, value 10, and `kNames[10]` is "English". A language added to the
// enum needs its name at the same position and a larger array size; with too few names the array
// would end in empty strings without a compile error.
constexpr std::array<std::string_view, 44> kNames = {"Afrikaans",
                                                     "Arabic",
                                                     "Basque",
                                                     "Belarusian",
                                                     "Bulgarian",
                                                     "Catalan",
                                                     "Chinese",
                                                     "Czech",
                                                     "Danish",
                                                     "Dutch",
                                                     "English",
                                                     "Estonian",
                                                     "Faroese",
                                                     "Finnish",
                                                     "French",
                                                     "German",
                                                     "Greek",
                                                     "Hebrew",
                                                     "Hungarian",
                                                     "Icelandic",
                                                     "Indonesian",
                                                     "Italian",
                                                     "Japanese",
                                                     "Korean",
                                                     "Latvian",
                                                     "Lithuanian",
                                                     "Norwegian",
                                                     "Polish",
                                                     "Portuguese",
                                                     "Romanian",
                                                     "Russian",
                                                     "SerboCroatian",
                                                     "Slovak",
                                                     "Slovenian",
                                                     "Spanish",
                                                     "Swedish",
                                                     "Thai",
                                                     "Turkish",
                                                     "Ukrainian",
                                                     "Vietnamese",
                                                     "ChineseSimplified",
                                                     "ChineseTraditional",
                                                     "Hindi",
                                                     "Unknown"};

// `code` must be two lower-case letters, because the lookup lowers its input to that form before
// comparing.
struct LocaleCode {
    std::string_view code;
    SystemLanguage language;
};
// Several codes may share a language: "nb" and "no" both give Norwegian, and "sh", "sr" and "hr"
// all give SerboCroatian. Chinese has the single entry "zh", so a locale lookup never yields
// ChineseSimplified or ChineseTraditional.
constexpr LocaleCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

// Returns a reference to the pointer itself, so `SetInstance` can assign through it. The static is
// initialised to null, which stands for no device installed.
Device*& Installed() {
    static Device* device = nullptr;
    return device;
}
}  // namespace

// A value outside the enum gives "Unknown" instead of reading past the table; a negative one
// becomes a huge `size_t` and fails the same bounds check.
std::string_view SystemLanguageName(SystemLanguage language) {
    const auto i = std::size_t(language);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

// Only the first two characters count, so region and encoding are ignored: "pt-BR" becomes "pt"
// and gives Portuguese, "DE_de" becomes "de" and gives German. A one-letter locale such as "C" is
// too short and gives Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    if (locale.size() < 2) return SystemLanguage::Unknown;
    std::string code;
    // `tolower` is undefined for negative values other than EOF, which a plain `char` above 127
    // can be, hence the cast.
    for (char ch : locale.substr(0, 2)) code += char(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& c : kCodes)
        if (c.code == code) return c.language;
    return SystemLanguage::Unknown;
}

Device& Device::Instance() {
    if (Installed() == nullptr) throw ServiceNotInstalledError("device services");
    return *Installed();
}

// Only the pointer is replaced; the device installed before is not destroyed, and its owner still
// has to do that.
void Device::SetInstance(Device* device) {
    Installed() = device;
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" is the bytes C3
// A9 and gives "%C3%A9". A space gives "%20", not "+".
std::string Device::EscapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A lower bound only: an escaped byte takes three characters, so the string may still grow.
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that `ch >> 4` stays within 0..15; a negative `char` would index `kHex` out
        // of bounds. For "/" (0x2F) the two digits are `kHex[2]` and `kHex[15]`, giving "%2F".
        const auto ch = static_cast<unsigned char>(c);
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += char(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

}  // namespace brimble::engine
