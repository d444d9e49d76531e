// The plain-SDL half of SvgPicture, shared by the desktop and the browser: the drawn pixels
// made into a texture.
#include "platform/sdl/SvgPicture.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Log.h"

namespace brimble::platform::sdl {

namespace {

// Cairo keeps colours premultiplied by alpha; SDL blends straight colours. Done in place, and
// quick for the opaque and empty pixels that make up most of a picture. True when every pixel
// is opaque.
bool Straighten(std::uint32_t* pixels, int stride, const SDL_Rect& part, bool silhouette) {
    std::uint32_t all = 0xFFu;
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::uint32_t* row = pixels + std::ptrdiff_t(y) * stride;
        for (int x = part.x; x < part.x + part.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            all &= a;
            if (silhouette) {
                row[x] = (a << 24) | 0x00FFFFFFu;
            } else if (a == 0) {
                row[x] = 0;
            } else if (a != 255) {
                const auto un = [a](std::uint32_t c) {
                    return std::min(255u, (c * 255 + a / 2) / a);
                };
                row[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                         un(p & 255);
            }
        }
    }
    return all == 0xFFu;
}

}  // namespace

SvgPicture::Texture SvgPicture::MakeTexture(SDL_Renderer* renderer, std::uint32_t* pixels,
                                            int stride, const SDL_Rect& part, bool silhouette) {
    Texture out;
    out.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    part.w, part.h);
    if (!out.texture) {
        Log::Warning(std::string("picture texture failed: ") + SDL_GetError());
        return out;
    }
    out.opaque = Straighten(pixels, stride, part, silhouette);
    SDL_UpdateTexture(out.texture, nullptr, pixels + std::ptrdiff_t(part.y) * stride + part.x,
                      stride * 4);
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

}  // namespace brimble::platform::sdl
