// brimble in a browser page: the same launch as the window game, on the page's backend. The
// page's script has mounted the save folder before main() runs; main() starts the game and
// returns, and the browser's animation frames run it from then on.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "backends/web/BrowserStorage.h"
#include "backends/web/WebPage.h"
#include "engine/core/AppPaths.h"
#include "engine/core/ContentError.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/services/RemoteSettings.h"
#include "scene/GameLaunch.h"

// The page's side, in tools/web/page/library.js.
extern "C" {
void brimble_page_failed(const char* why);
int brimble_page_width();
int brimble_page_height();
char* brimble_bench_hook(const char* name);
}

namespace {

using namespace brimble;

// A hook of the benchmark page, if this is that page (the players' page has none).
std::optional<std::string> BenchHook(const char* name) {
    char* value = brimble_bench_hook(name);
    if (value == nullptr) return std::nullopt;
    std::string text = value;
    std::free(value);
    return text;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "brimble: %s\n", why.c_str());
    brimble_page_failed(why.c_str());
    return 1;
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Brimble");
    // The page's canvas takes the keys; the rest of the page (the turn-the-phone note) none.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(std::string("no canvas to draw on: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();

    const std::filesystem::path dataDir = engine::web::BrowserStorage::Folder();
    engine::AppPaths::SetDataDir(dataDir);
    // The page has fetched the host's remote-settings.json (if it serves one) into memory: the
    // host tunes the game, and no answer of an earlier visit lingers in the save folder.
    engine::RemoteSettings::SetAnswerFile("/host/remote-settings.json");

    engine::sdl::WindowOptions options;
    options.width = std::max(160, brimble_page_width());
    options.height = std::max(90, brimble_page_height());
    // For measuring against the desktop: "software" draws as SDL's software renderer does.
    if (BenchHook("software")) options.renderer = "software";
    // Both live as long as the page: the browser runs the frames after main() has returned.
    auto* page = new engine::web::WebPage(options);
    if (!page->Open()) return Fail("the browser gave the game no canvas to draw on");

    scene::GameLaunch::Settings settings;
    settings.dataDir = dataDir;
    settings.seed = std::uint64_t(emscripten_get_now() * 1000.0) ^
                    std::uint64_t(emscripten_random() * 4294967296.0);
    settings.backend = page;
    // "level=N" makes level N the one to play, in the benchmark page's own save (memory only).
    if (const auto level = BenchHook("level"))
        settings.startLevel = std::max(1, std::atoi(level->c_str()));
    try {
        new scene::GameLaunch(settings);
    } catch (const engine::ContentError& e) {
        return Fail(e.what());
    } catch (const engine::ServiceNotInstalledError& e) {
        return Fail(e.what());
    }
    page->Run();
    return 0;
}
