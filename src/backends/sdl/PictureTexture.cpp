#include "backends/sdl/PictureTexture.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

namespace {

// 2^32 / a rounded up: (n * it) >> 32 is n / a exactly for every n below 2^16, as every
// premultiplied colour times 255 is, and a multiply costs a fraction of a divide.
constexpr std::array<std::uint64_t, 256> kInverse = [] {
    std::array<std::uint64_t, 256> inverse{};
    for (std::uint64_t a = 1; a < 256; ++a) inverse[a] = ((std::uint64_t(1) << 32) + a - 1) / a;
    return inverse;
}();

std::uint32_t Unpremultiply(std::uint32_t p, std::uint32_t a) {
    const std::uint64_t inverse = kInverse[a];
    const auto un = [a, inverse](std::uint32_t c) {
        return std::min(255u, std::uint32_t(((c * 255 + a / 2) * inverse) >> 32));
    };
    return (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
}

std::uint32_t SwapRedAndBlue(std::uint32_t p) {
    return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// Puts the pixels in the texture's layout, in place: SDL blends straight colours, where cairo
// keeps them premultiplied by alpha, and a texture may have red and blue the other way round
// from the painter. Most pixels of a picture are opaque or empty, which need no straightening:
// one quick pass over a row finds whether any other does, and only such a row is gone through
// pixel by pixel. True when every pixel is opaque.
bool ToTextureLayout(std::uint32_t* pixels, int stride, const SDL_Rect& part, bool premultiplied,
                     bool swap, bool silhouette) {
    const int width = part.w;
    std::uint32_t all = 0xFFu;
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::uint32_t* row = pixels + std::ptrdiff_t(y) * stride + part.x;
        // Neither opaque nor empty with no colour.
        std::uint32_t mixed = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            all &= a;
            mixed |= std::uint32_t(a - 1u < 254u) | std::uint32_t(a == 0 && p != 0);
        }
        if (silhouette) {
            for (int x = 0; x < width; ++x) row[x] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
            continue;
        }
        if (premultiplied && mixed) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t a = row[x] >> 24;
                if (a == 0)
                    row[x] = 0;
                else if (a != 255)
                    row[x] = Unpremultiply(row[x], a);
            }
        }
        if (swap)
            for (int x = 0; x < width; ++x) row[x] = SwapRedAndBlue(row[x]);
    }
    return all == 0xFFu;
}

}  // namespace

PictureTexture PictureTexture::Make(SDL_Renderer* renderer, const TextureFormats& formats,
                                    PixelLayout layout, std::uint32_t* pixels, int stride,
                                    const SDL_Rect& part, bool silhouette) {
    // An opaque texture's format has the same order as a blended one's.
    const bool swap =
        TextureFormats::SwapsRedAndBlue(layout.format, formats.For(layout.format, false));
    PictureTexture out;
    out.opaque = ToTextureLayout(pixels, stride, part, layout.premultiplied, swap, silhouette);
    out.texture = SDL_CreateTexture(renderer, formats.For(layout.format, out.opaque),
                                    SDL_TEXTUREACCESS_STATIC, part.w, part.h);
    if (!out.texture) {
        Log::Warning(std::string("picture texture failed: ") + SDL_GetError());
        return out;
    }
    SDL_UpdateTexture(out.texture, nullptr, pixels + std::ptrdiff_t(part.y) * stride + part.x,
                      stride * 4);
    SDL_SetTextureBlendMode(out.texture, out.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    return out;
}

}  // namespace brimble::engine::sdl
