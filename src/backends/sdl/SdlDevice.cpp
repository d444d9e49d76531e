/*
 * Answers the game's device requests with SDL and standard library calls, or hands them to the
 * link opener, gamepads and toast it was built with.
 */
#include "backends/sdl/SdlDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "backends/sdl/Gamepads.h"
#include "backends/sdl/Toast.h"
#include "engine/core/Log.h"

namespace brimble::engine::sdl {

SystemLanguage SdlDevice::Language() const {
    // Only the first preferred locale is tried, and it is turned into an enum value before the
    // list is freed. An Unknown result falls through to the environment variables.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        SystemLanguage found = SystemLanguage::Unknown;
        if (locales[0].language) found = SystemLanguageFromLocale(locales[0].language);
        SDL_free(locales);
        if (found != SystemLanguage::Unknown) return found;
    }
    // The first variable that is set and not empty decides, even if its value converts to Unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return SystemLanguageFromLocale(value);
    return SystemLanguage::Unknown;
}

void SdlDevice::OpenUrl(const std::string& url) {
    _links.Open(url);
}

void SdlDevice::Vibrate(int milliseconds, int amplitude) {
    if (_pads) _pads->Rumble(milliseconds, amplitude);
}

void SdlDevice::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Info(std::string("share: the clipboard is not available: ") + SDL_GetError());
        return;
    }
    if (_toast) _toast->Show(kSharedMessage);
}

}  // namespace brimble::engine::sdl
