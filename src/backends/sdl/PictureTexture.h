#pragma once

#include <SDL.h>

#include <cstdint>

namespace brimble::engine::sdl {

/// A texture made of a picture's drawn pixels.
struct PictureTexture {
    SDL_Texture* texture = nullptr;  // owned by the caller; null when it cannot be made
    bool opaque = false;             // every pixel fully opaque: it may be copied unblended

    /// A texture on `renderer` of `part` of the premultiplied pixels `Picture::Paint` left in
    /// `pixels` (rows of `stride` pixels), with straight alpha, blended, linear filtering; all
    /// white where the picture is for a `silhouette`. Changes those pixels.
    static PictureTexture Make(SDL_Renderer* renderer, std::uint32_t* pixels, int stride,
                               const SDL_Rect& part, bool silhouette);
};

}  // namespace brimble::engine::sdl
