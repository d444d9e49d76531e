/*
 * Chooses texture layouts that spare the renderer conversions. `Of` inspects the renderer once and
 * fills in either the software pair of formats or the accelerated flag, and `For` then answers
 * from those fields alone.
 */
#include "backends/sdl/TextureFormats.h"

namespace brimble::engine::sdl {

namespace {
Uint32 RedMask(Uint32 format) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    // Gives 0 for a format SDL can't describe by masks.
    return SDL_PixelFormatEnumToMasks(format, &bpp, &r, &g, &b, &a) ? r : 0;
}
}  // namespace

TextureFormats TextureFormats::Of(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The default object leaves every format as it was made.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        // A software renderer of the game's draws into its window's surface; one made on a
        // surface of its own (tests) does not say which.
        SDL_Window* window = SDL_RenderGetWindow(renderer);
        SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
        return surface ? ForOutput(surface->format->format) : TextureFormats{};
    }
    TextureFormats formats;
    // Starts at false here, unlike the default, so that only a listed ABGR8888 sets it.
    formats._takesAbgr = false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) formats._takesAbgr = true;
    return formats;
}

TextureFormats TextureFormats::ForOutput(Uint32 output) {
    TextureFormats formats;
    switch (output) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            // Blended textures need the alpha byte even if the output has none: for RGB888 output
            // they get ARGB8888, and opaque ones RGB888 itself.
            formats._blended = SDL_PIXELFORMAT_ARGB8888;
            formats._opaque = output;
            break;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            formats._blended = SDL_PIXELFORMAT_ABGR8888;
            formats._opaque = output;
            break;
        default:
            break;  // no layout of ours matches: SDL converts whichever it gets
    }
    return formats;
}

Uint32 TextureFormats::For(Uint32 made, bool opaque) const {
    // Non-zero only when `ForOutput` knew the output, and then the order of `made` no longer
    // matters.
    if (_blended != 0) return opaque ? _opaque : _blended;
    return made == SDL_PIXELFORMAT_ABGR8888 && !_takesAbgr ? Uint32(SDL_PIXELFORMAT_ARGB8888)
                                                           : made;
}

bool TextureFormats::SwapsRedAndBlue(Uint32 from, Uint32 to) {
    // ARGB8888 and RGB888 share a red mask, so nothing is swapped between them; ARGB8888 and
    // ABGR8888 differ.
    return RedMask(from) != RedMask(to);
}

}  // namespace brimble::engine::sdl
