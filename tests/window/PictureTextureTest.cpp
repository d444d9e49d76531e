/*
 * Draws small textures made by PictureTexture::Make through a software renderer and reads the
 * resulting pixels back, for each pairing of a source layout with an output format. Encode packs
 * the source pixels in the layout under test, Read fetches what landed in the target, and
 * ExpectColour compares it with the expected colour. The format given to each texture is checked
 * as well, since that decides how much converting a copy needs.
 */
#include "backends/sdl/PictureTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SdlTestSupport.h"

using namespace brimble::engine::sdl;
using namespace brimble::engine::sdl::testing;

namespace {

// One pixel of colour (r, g, b) and opacity a, in `layout`.
std::uint32_t Encode(PixelLayout layout, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                     std::uint32_t a) {
    // Premultiplied layouts hold channels already scaled by opacity. Adding 127 before the
    // division rounds to nearest: red 255 at opacity 128 gives (32640 + 127) / 255 = 128.
    if (layout.premultiplied) {
        r = (r * a + 127) / 255;
        g = (g * a + 127) / 255;
        b = (b * a + 127) / 255;
    }
    // Alpha sits in the top byte either way; only red and blue trade places. Any format but
    // ARGB8888 is packed as ABGR8888.
    if (layout.format == SDL_PIXELFORMAT_ARGB8888) return (a << 24) | (r << 16) | (g << 8) | b;
    return (a << 24) | (b << 16) | (g << 8) | r;
}

SDL_Color Read(SoftwareTarget& target, int x) {
    SDL_Color c{};
    SDL_GetRGB(target.At(x, 0), target.surface->format, &c.r, &c.g, &c.b);
    return c;
}

// A tolerance of 2 per channel absorbs rounding from premultiplying and blending, while swapped
// channels would still miss by far.
void ExpectColour(SDL_Color c, int r, int g, int b, const char* what) {
    EXPECT_NEAR(c.r, r, 2) << what;
    EXPECT_NEAR(c.g, g, 2) << what;
    EXPECT_NEAR(c.b, b, 2) << what;
}

TEST(PictureTextureTest, PicturesKeepTheirColoursInTheOutputsOwnLayout) {
    // Cairo's pixels and a browser canvas's, drawn by a software renderer into each layout a
    // window's surface comes in.
    const PixelLayout layouts[] = {{SDL_PIXELFORMAT_ARGB8888, true},
                                   {SDL_PIXELFORMAT_ABGR8888, false}};
    const Uint32 outputs[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888,
                              SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888};
    for (const PixelLayout& layout : layouts) {
        for (const Uint32 output : outputs) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(layout.format)) + " onto " +
                         SDL_GetPixelFormatName(output));
            // Pixels 0 and 1 take the blended texture, 2 and 3 the opaque one. The white beneath
            // is what makes the half-transparent pixel measurable.
            SoftwareTarget target{4, 1, output};
            target.Clear(255, 255, 255);
            const TextureFormats formats = TextureFormats::ForOutput(output);
            // Opaque blue and half-transparent red; opaque green and yellow.
            std::vector<std::uint32_t> mixed = {Encode(layout, 0, 0, 255, 255),
                                                Encode(layout, 255, 0, 0, 128)};
            std::vector<std::uint32_t> solid = {Encode(layout, 0, 255, 0, 255),
                                                Encode(layout, 255, 255, 0, 255)};
            const PictureTexture blended = PictureTexture::Make(
                target.renderer, formats, layout, mixed.data(), 2, {0, 0, 2, 1}, false);
            const PictureTexture opaque = PictureTexture::Make(
                target.renderer, formats, layout, solid.data(), 2, {0, 0, 2, 1}, false);
            ASSERT_NE(blended.texture, nullptr);
            ASSERT_NE(opaque.texture, nullptr);
            EXPECT_FALSE(blended.opaque);
            EXPECT_TRUE(opaque.opaque);

            // Nothing is left for the blit to convert: a blended texture has the output's
            // channel order, an opaque one its very format (a plain copy).
            Uint32 blendedFormat = 0;
            Uint32 opaqueFormat = 0;
            SDL_QueryTexture(blended.texture, &blendedFormat, nullptr, nullptr, nullptr);
            SDL_QueryTexture(opaque.texture, &opaqueFormat, nullptr, nullptr, nullptr);
            // RGB888 and BGR888 carry no alpha, so a blended texture cannot always take the
            // output's format; it only has to agree on the order of red and blue.
            EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(blendedFormat));
            EXPECT_FALSE(TextureFormats::SwapsRedAndBlue(blendedFormat, output));
            EXPECT_EQ(opaqueFormat, output);

            const SDL_Rect left{0, 0, 2, 1};
            const SDL_Rect right{2, 0, 2, 1};
            SDL_RenderCopy(target.renderer, blended.texture, nullptr, &left);
            SDL_RenderCopy(target.renderer, opaque.texture, nullptr, &right);
            ExpectColour(Read(target, 0), 0, 0, 255, "opaque blue");
            // Opacity 128 lets 127/255 of the white through: red is 128 + 127 = 255, green and
            // blue are 0 + 127.
            ExpectColour(Read(target, 1), 255, 127, 127, "half red over white");
            ExpectColour(Read(target, 2), 0, 255, 0, "green");
            ExpectColour(Read(target, 3), 255, 255, 0, "yellow");
            SDL_DestroyTexture(blended.texture);
            SDL_DestroyTexture(opaque.texture);
        }
    }
}

}  // namespace
