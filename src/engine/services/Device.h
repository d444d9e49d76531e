#pragma once

#include <string>
#include <string_view>

namespace brimble::engine {

/// The device's language, as the system reports it. The names are used as text (analytics
/// sends "English"), so `SystemLanguageName` spells them exactly as listed.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

std::string_view SystemLanguageName(SystemLanguage language);
/// Maps a locale such as "de_DE.UTF-8" or "pt-BR" to a language; Unknown when unrecognised.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

/// Services of the device the game runs on. One instance for the process, installed by the
/// application (`SetInstance`) before the scene is built; game code reads `Device::Instance()`.
class Device {
  public:
    virtual ~Device() = default;

    static Device& Instance();
    /// Installs `device` (not owned; it must outlive its use). Null uninstalls it; `Instance` then
    /// throws `ServiceNotInstalledError`.
    static void SetInstance(Device* device);

    virtual SystemLanguage Language() const = 0;
    /// The application's version string, from the build (for example "1.0.0").
    virtual std::string AppVersion() const { return BRIMBLE_VERSION; }
    /// The application's identifier, from the build (for example "com.quorvane.brimble").
    virtual std::string AppIdentifier() const { return BRIMBLE_APP_ID; }
    /// True inside an editor build; the game's builds never are.
    virtual bool IsEditor() const { return false; }
    /// A keyboard is at hand (a desktop window): controls may show their keys.
    virtual bool HasKeyboard() const { return false; }
    /// Opens `url` in the system's browser or store; fire and forget.
    virtual void OpenUrl(const std::string& url) = 0;
    /// One-shot vibration of `milliseconds` at `amplitude` (1..255).
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    /// Offers `text` to the system's share sheet.
    virtual void Share(const std::string& text) = 0;

    /// Escapes `text` for use as a URL query value (RFC 3986 unreserved characters stay).
    static std::string EscapeUrl(std::string_view text);
};

}  // namespace brimble::engine
