#include "backends/sdl/Screenshot.h"

#include "backends/sdl/SvgLibrary.h"
#include "engine/core/Log.h"

namespace brimble::engine::sdl {

bool Screenshot::Read(SDL_Renderer* renderer, int& width, int& height,
                      std::vector<std::uint32_t>& pixels) {
    pixels.clear();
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

bool Screenshot::SavePng(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> pixels;
    if (!Read(renderer, w, h, pixels)) {
        Log::Warning(std::string("screenshot: cannot read the window: ") + SDL_GetError());
        return false;
    }
    const SvgLibrary::Cairo* cairo = SvgLibrary::LoadCairo();
    if (!cairo) {
        Log::Warning("screenshot: cannot write " + file.string() + ": " + SvgLibrary::Failure());
        return false;
    }
    // The window is opaque: RGB24 ignores the alpha byte that some renderers leave undefined.
    cairo_surface_t* surface = cairo->imageSurfaceCreateForData(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24, w, h, w * 4);
    const cairo_status_t status = cairo->surfaceWriteToPng(surface, file.c_str());
    cairo->surfaceDestroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Warning("screenshot: cannot write " + file.string() + ": " +
                     cairo->statusToString(status));
        return false;
    }
    return true;
}

}  // namespace brimble::engine::sdl
