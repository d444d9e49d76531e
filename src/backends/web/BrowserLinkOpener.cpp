// UrlOpener in a browser: the address opens in a new tab, with no way back into the game's page.
#include "backends/sdl/UrlOpener.h"

#include "engine/core/Log.h"

// The page's side, in tools/web/page/library.js.
extern "C" void brimble_open_url(const char* url);

namespace brimble::engine::sdl {

const char* UrlOpener::DefaultProgram() {
    return "window.open";
}

UrlOpener::~UrlOpener() = default;

pid_t UrlOpener::Open(const std::string& url) {
    if (!LooksLikeUrl(url)) {
        Log::Warning("open url: refused an address without a scheme");
        return -1;
    }
    // A new tab opened with "noopener" reports nothing back, blocked or not.
    brimble_open_url(url.c_str());
    return 0;
}

int UrlOpener::Reap() {
    return 0;
}

}  // namespace brimble::engine::sdl
