/*
 * Reads back what a renderer has drawn, at its output size in pixels, and in Save passes the copy
 * to the writer, whose result is returned unchanged.
 */
#include "backends/sdl/Screenshot.h"

#include <string>

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

bool Screenshot::Read(SDL_Renderer* renderer, int& width, int& height,
                      std::vector<std::uint32_t>& pixels) {
    pixels.clear();
    // Sizes of zero or less stop here, before the cast to std::size_t would turn a negative one
    // into a huge allocation.
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return false;
    pixels.resize(std::size_t(width) * std::size_t(height));
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) != 0) {
        pixels.clear();
        return false;
    }
    return true;
}

bool Screenshot::Save(SDL_Renderer* renderer, const ScreenshotWriter& writer,
                      const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;
    if (!Read(renderer, w, h, pixels)) {
        Log::Warning(std::string("screenshot: cannot read the window: ") + SDL_GetError());
        return false;
    }
    return writer.Write(pixels, w, h, file);
}

}  // namespace brimble::engine::sdl
