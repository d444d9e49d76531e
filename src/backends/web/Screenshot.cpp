// Screenshot in a browser: the page's pictures are taken by the browser itself (tests take them
// through the browser); the game writes none.
#include "backends/sdl/Screenshot.h"

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

bool Screenshot::SavePng(SDL_Renderer*, const std::filesystem::path& file) {
    Log::Info("screenshot: not written in a browser: " + file.string());
    return false;
}

bool Screenshot::Read(SDL_Renderer*, int& width, int& height, std::vector<std::uint32_t>& pixels) {
    width = 0;
    height = 0;
    pixels.clear();
    return false;
}

}  // namespace brimble::engine::sdl
