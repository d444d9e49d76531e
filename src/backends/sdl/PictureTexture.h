#pragma once

#include <SDL.h>

#include <cstdint>

#include "backends/sdl/Picture.h"
#include "backends/sdl/TextureFormats.h"

namespace brimble::engine::sdl {

/// A texture made of a picture's drawn pixels.
struct PictureTexture {
    SDL_Texture* texture = nullptr;  // owned by the caller; null when it cannot be made
    bool opaque = false;             // every pixel fully opaque: it may be copied unblended

    /// A texture on `renderer`, in the format `formats` gives, of `part` of the pixels
    /// `Picture::Paint` left in `pixels` (rows of `stride` pixels, in `layout`), with straight
    /// alpha, linear filtering, blended unless opaque; all white where the picture is for a
    /// `silhouette`. Changes those pixels.
    static PictureTexture Make(SDL_Renderer* renderer, const TextureFormats& formats,
                               PixelLayout layout, std::uint32_t* pixels, int stride,
                               const SDL_Rect& part, bool silhouette);
};

}  // namespace brimble::engine::sdl
