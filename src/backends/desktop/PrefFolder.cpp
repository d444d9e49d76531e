#include "backends/desktop/PrefFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace brimble::engine::desktop {

std::optional<std::filesystem::path> PrefFolder(const char* organisation, const char* game,
                                                std::string& error) {
    // SDL takes any value it finds; the programs this game starts inherit the same rule.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '/')
        unsetenv("XDG_DATA_HOME");
    char* pref = SDL_GetPrefPath(organisation, game);
    if (pref == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::filesystem::path dir(pref);
    SDL_free(pref);
    return dir;
}

}  // namespace brimble::engine::desktop
