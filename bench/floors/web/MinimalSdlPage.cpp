// The minimal SDL2 page the web figures are measured against: built with the same libraries and
// link options as the game's page and loaded by the same index.html, it opens the canvas's
// window with the renderer the game uses (accelerated, or software where the benchmark page's
// "software" hook asks) and clears and presents it every animation frame; nothing else. After its
// first presented frame it sets Module.brimbleFirstFrame (performance.now()).
#include <SDL.h>
#include <emscripten.h>

extern "C" {
int brimble_page_width();
int brimble_page_height();
char* brimble_bench_hook(const char* name);
void brimble_keep_audio_runtime();
}

namespace {

SDL_Renderer* renderer = nullptr;
bool presented = false;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x1b, 0x17, 0x26, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!presented) {
        presented = true;
        // clang-format off
        EM_ASM(Module.brimbleFirstFrame = performance.now());
        // clang-format on
    }
}

}  // namespace

int main() {
    brimble_keep_audio_runtime();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          brimble_page_width(), brimble_page_height(),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    const bool software = brimble_bench_hook("software") != nullptr;
    renderer = SDL_CreateRenderer(
        window, -1,
        software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    emscripten_set_main_loop(&Frame, 0, 0);
    return 0;
}
