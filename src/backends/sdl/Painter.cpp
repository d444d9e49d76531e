/*
 * Paints rectangles, pictures, text and quads through one SDL renderer, holding the frame's clear
 * back until something is really drawn. BeginFrame only stores the background; a drawing that
 * passes its own early checks then carries out the clear through ClearIfPending, or, for an opaque
 * rectangle or picture over the whole output on the software renderer, drops it. Pictures come
 * from the picture cache as rasters cut into tiles, which DrawRaster places, has prepared and then
 * copies. DrawText measures and places the lines and hands them to DrawLine, which layers cached
 * outline and fill images.
 */
#include "backends/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace brimble::engine::sdl {

Painter::Painter(SDL_Renderer* renderer, PictureCache& pictures, TextCache& texts)
    : _renderer(renderer), _pictures(pictures), _texts(texts) {
    SDL_RendererInfo info;
    // A failed query leaves `_software` false, so the clear is then always carried out and
    // mirroring is left to SDL's flipped copy.
    _software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Painter::BeginFrame(SDL_Color background) {
    _pendingClear = background;
}

void Painter::ClearIfPending() {
    if (!_pendingClear) return;
    const SDL_Color c = *_pendingClear;
    // The colour is copied out first because the reset ends the optional's value. With it empty,
    // later drawings of the frame return at once and cannot wipe what is already there.
    _pendingClear.reset();
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

Vec2 Painter::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {float(w), float(h)};
}

void Painter::FillRect(const PixelRect& rect, Color color) {
    // An invisible rectangle returns before the pending clear is looked at, so the clear stays
    // available for the next drawing.
    if (color.a <= 0.0f) return;
    const Uint8 alpha = Channel(color.a);
    if (_pendingClear) {
        const Vec2 output = OutputSize();
        // Position and size are cut to whole pixels separately, as the software renderer does: x
        // 0.6 with width 800.6 counts as 0 and 800, which covers an output 800 wide.
        const bool covers = int(rect.x) <= 0 && int(rect.y) <= 0 &&
                            float(int(rect.x) + int(rect.width)) >= output.x &&
                            float(int(rect.y) + int(rect.height)) >= output.y;
        // A translucent rectangle needs the background beneath it, so only a full alpha may drop
        // the clear. The test is on the rounded channel: 0.999 already gives 255.
        if (_software && alpha == 255 && covers)
            _pendingClear.reset();
        else
            ClearIfPending();
    }
    // Blending an opaque colour gives the colour, at a cost per pixel on the CPU.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(_renderer, &r);
}

void Painter::DrawPicture(std::string_view id, const PixelRect& rect, Color tint, bool flipX,
                          bool preserveAspect, float flash) {
    if (tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    PixelRect r = rect;
    if (preserveAspect) {
        // Empty when the picture cannot be opened, but also when the frame's time for opening is
        // spent; the picture is then left out and can appear on a later frame.
        const auto natural = _pictures.NaturalSizeInTime(id);
        if (!natural) return;
        // The smaller scale keeps the whole picture inside: a 100 x 50 picture in a 300 x 100
        // rectangle gets min(3, 2) = 2, so it is drawn 200 x 100 and moved 50 to the right.
        const float s = std::min(rect.width / natural->x, rect.height / natural->y);
        r.width = natural->x * s;
        r.height = natural->y * s;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    }
    // SDL's software renderer mirrors a picture by copying all of it on every draw: there the
    // mirrored pictures are rasterised mirrored instead.
    const bool mirrored = flipX && _software;
    const Vec2 size{r.width, r.height};
    PictureCache::Raster* raster = _pictures.Find(id, size, {false, mirrored});
    if (!raster) return;
    // Pixels rasterised mirrored must not be flipped again, so the flip is passed on only when the
    // raster is the unmirrored one.
    DrawRaster(*raster, r, flipX && !mirrored, tint);
    if (flash > 0.0f) {
        // The white silhouette is laid over the picture just drawn, with the same rectangle and
        // flip so that both line up. If its raster is not to be had, the picture simply shows
        // without the flash.
        if (PictureCache::Raster* white = _pictures.Find(id, size, {true, mirrored})) {
            // Multiplying by the tint's alpha lets the flash fade with the picture: flash 0.5 on a
            // picture at 0.5 gives 0.25.
            const Color glow{1.0f, 1.0f, 1.0f, std::min(1.0f, flash) * tint.a};
            DrawRaster(*white, r, flipX && !mirrored, glow);
        }
    }
}

void Painter::DrawRaster(PictureCache::Raster& raster, const PixelRect& rect, bool flipX,
                         Color tint) {
    const Vec2 output = OutputSize();
    // An exact raster already has the rectangle's rounded size, so a scale of 1 maps its pixels
    // one to one onto the screen; a bucket raster is stretched to the rectangle.
    const float sx = raster.exact ? 1.0f : rect.width / float(raster.width);
    const float sy = raster.exact ? 1.0f : rect.height / float(raster.height);
    const float x0 = raster.exact ? std::round(rect.x) : rect.x;
    const float y0 = raster.exact ? std::round(rect.y) : rect.y;
    // One stretched texture keeps its fractional place; anything else sits on whole pixels.
    const bool whole = raster.exact || raster.tiles.size() > 1;
    _onScreen.clear();
    _onScreenTiles.clear();
    for (std::size_t i = 0; i < raster.tiles.size(); ++i) {
        const SDL_Rect& a = raster.tiles[i].area;
        // Flipping the tiles one by one is not enough, their order must turn round too: in a
        // raster 300 wide, the tile at 0 with width 100 goes to 200.
        const int ax = flipX ? raster.width - (a.x + a.w) : a.x;
        SDL_FRect dst{x0 + float(ax) * sx, y0 + float(a.y) * sy, float(a.w) * sx, float(a.h) * sy};
        if (whole) {
            // Both edges are rounded, not the width, so that neighbours agree on their common
            // edge: two tiles 10.5 wide starting at 0 become 0 to 11 and 11 to 21.
            const float right = std::round(dst.x + dst.w);
            const float bottom = std::round(dst.y + dst.h);
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
            dst.w = right - dst.x;
            dst.h = bottom - dst.y;
        }
        // Rounding can shrink a tile to nothing, hence the size test beside the four tests against
        // the output's edges.
        if (dst.w <= 0.0f || dst.h <= 0.0f || dst.x >= output.x || dst.y >= output.y ||
            dst.x + dst.w <= 0.0f || dst.y + dst.h <= 0.0f)
            continue;
        _onScreen.push_back(dst);
        _onScreenTiles.push_back(i);
    }
    if (_onScreen.empty()) return;
    // This has to come before the coverage test, which reads the textures and opaque flags that
    // rasterising fills in.
    _pictures.Prepare(raster, _onScreenTiles);
    const Uint8 alpha = Channel(tint.a);
    if (_pendingClear) {
        if (_software && alpha == 255 && CoversOutput(raster, whole))
            _pendingClear.reset();
        else
            ClearIfPending();
    }
    const SDL_RendererFlip flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    for (std::size_t k = 0; k < _onScreen.size(); ++k) {
        const std::size_t i = _onScreenTiles[k];
        // Null when the tile could not be rasterised in this frame. The background shows in its
        // place, because CoversOutput refuses a tile without a texture.
        SDL_Texture* texture = _pictures.TileTexture(raster, i);
        if (!texture) continue;
        // Colour, alpha and blend mode are kept by SDL on the texture, which other draws of the
        // same raster share, so they are set again for each copy.
        SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        // Nothing shows through an opaque tile: copying it is cheaper than blending it.
        const bool opaque = raster.tiles[i].opaque && alpha == 255;
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (flipX)
            SDL_RenderCopyExF(_renderer, texture, nullptr, &_onScreen[k], 0.0, nullptr, flip);
        else
            SDL_RenderCopyF(_renderer, texture, nullptr, &_onScreen[k]);
    }
}

bool Painter::CoversOutput(const PictureCache::Raster& raster, bool whole) const {
    // Tiles on whole pixels meet without a gap or an overlap, so they cover the output when
    // the parts of it they cover add up to all of it.
    if (!whole) return false;
    const Vec2 output = OutputSize();
    const auto outW = std::int64_t(output.x);
    const auto outH = std::int64_t(output.y);
    std::int64_t covered = 0;
    for (std::size_t k = 0; k < _onScreen.size(); ++k) {
        const PictureCache::Tile& tile = raster.tiles[_onScreenTiles[k]];
        if (!tile.texture || !tile.opaque) return false;
        const SDL_FRect& r = _onScreen[k];
        const auto x = std::int64_t(r.x), y = std::int64_t(r.y);
        const auto w = std::int64_t(r.w), h = std::int64_t(r.h);
        // Only the part inside the output counts: a tile at x -20 with width 100 on an output 800
        // wide adds min(80, 800) - max(-20, 0) = 80 columns.
        const std::int64_t cw = std::min(x + w, outW) - std::max<std::int64_t>(x, 0);
        const std::int64_t ch = std::min(y + h, outH) - std::max<std::int64_t>(y, 0);
        if (cw > 0 && ch > 0) covered += cw * ch;
    }
    return covered == outW * outH;
}

void Painter::DrawLine(std::string_view line, float x, float y, int pixels, Color color, bool bold,
                       bool outline, std::optional<Color> rim) {
    // Without an image nothing is drawn, and the pending clear is left for the next drawing.
    const TextImage* image = _texts.Get(line, pixels, bold, outline);
    if (!image) return;
    ClearIfPending();
    const Uint8 alpha = Channel(color.a);
    if (image->outline) {
        int ow = 0;
        int oh = 0;
        SDL_QueryTexture(image->outline, nullptr, nullptr, &ow, &oh);
        const float o = float(image->outlinePx);
        SDL_SetTextureColorMod(image->outline, Channel(kOutline.r), Channel(kOutline.g),
                               Channel(kOutline.b));
        // A soft drop shadow first, then the outline itself.
        SDL_SetTextureAlphaMod(image->outline, Uint8(alpha / 2));
        // The outline image starts `o` left of and above the text, and the shadow is the same
        // image 2 * `o` lower: with `o` at 3 the outline goes to y - 3 and the shadow to y + 3.
        const SDL_FRect shadow{x - o, y - o + 2.0f * o, float(ow), float(oh)};
        SDL_RenderCopyF(_renderer, image->outline, nullptr, &shadow);
        SDL_SetTextureAlphaMod(image->outline, alpha);
        const SDL_FRect around{x - o, y - o, float(ow), float(oh)};
        if (rim) {
            // The dark outline widened by copies around it, then the rim in its place.
            const float d = std::max(1.0f, 0.7f * o);
            for (const auto& [dx, dy] : {std::pair{-d, -d}, {d, -d}, {-d, d}, {d, d}}) {
                const SDL_FRect wide{around.x + dx, around.y + dy, around.w, around.h};
                SDL_RenderCopyF(_renderer, image->outline, nullptr, &wide);
            }
            // Changed only after the wide copies, so they keep the dark colour and just the copy
            // in the middle takes the rim's.
            SDL_SetTextureColorMod(image->outline, Channel(rim->r), Channel(rim->g),
                                   Channel(rim->b));
        }
        SDL_RenderCopyF(_renderer, image->outline, nullptr, &around);
    }
    // The fill comes last, over the shadow and outlines that would otherwise cover the letters.
    SDL_SetTextureColorMod(image->fill, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(image->fill, alpha);
    const SDL_FRect dst{x, y, float(image->width), float(image->height)};
    SDL_RenderCopyF(_renderer, image->fill, nullptr, &dst);
}

void Painter::DrawText(std::string_view text, const PixelRect& rect, float pixels,
                       TextAlignment alignment, Color color, bool bold, bool outline,
                       bool shrinkToFit, std::optional<Color> rim) {
    if (text.empty() || color.a <= 0.0f || !_texts.Ready()) return;
    int size = std::clamp(int(std::lround(pixels)), TextCache::kMinPixels, TextCache::kMaxPixels);
    const auto eachLine = [&](auto&& fn) {
        std::size_t start = 0;
        int index = 0;
        // The `<=` lets a text ending in a line break yield a last empty line: "a\n" gives "a" and
        // "". The loop ends because `start` passes the size after the last line.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            fn(text.substr(start, end - start), index++);
            start = end + 1;
        }
    };
    if (shrinkToFit && rect.width > 0.0f) {
        float widest = 0.0f;
        eachLine([&](std::string_view line, int) {
            widest = std::max(widest, _texts.Measure(line, size, bold).x);
        });
        // The outline sticks out on both sides of the measured text, so twice its width is taken
        // off, reckoned at the size before shrinking.
        const float room =
            rect.width - (outline ? 2.0f * float(TextCache::OutlinePixels(size)) : 0.0f);
        // The size shrinks in proportion, rounded down: size 40 with a widest line of 300 and room
        // for 240 gives 32. At kMinPixels the text may still be wider than the rectangle.
        if (widest > room && room > 0.0f)
            size = std::max(TextCache::kMinPixels, int(std::floor(float(size) * room / widest)));
    }
    int lines = 0;
    eachLine([&](std::string_view, int) { ++lines; });
    const float skip = float(_texts.LineSkip(size, bold));
    // A fixed sample gives the line height, so the block does not move up or down with the letters
    // in the text.
    const float lineHeight = _texts.Measure("Ag", size, bold).y;
    // Three lines with a skip of 30 and a height of 28 make 30 * 2 + 28 = 88; in a rectangle 100
    // high the block starts 6 below its top.
    const float blockHeight = skip * float(lines - 1) + lineHeight;
    const float top = rect.y + (rect.height - blockHeight) * 0.5f;
    eachLine([&](std::string_view line, int index) {
        // A skipped line still has its index, so the lines after it keep their places, whether it
        // is empty or its image has to wait for a later frame.
        if (line.empty() || !_texts.InTime(line, size, bold, outline)) return;
        const float w = _texts.Measure(line, size, bold).x;
        float x = rect.x;
        if (alignment == TextAlignment::Center)
            x = rect.x + (rect.width - w) * 0.5f;
        else if (alignment == TextAlignment::Right)
            x = rect.x + rect.width - w;
        DrawLine(line, std::round(x), std::round(top + skip * float(index)), size, color, bold,
                 outline, rim);
    });
}

void Painter::FillQuad(const Vec2 (&corners)[4], Color color) {
    if (color.a <= 0.0f) return;
    ClearIfPending();
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, c, {0.0f, 0.0f}};
    // The two triangles share the diagonal from corner 0 to corner 2, which is why the corners
    // must follow the quad's edge round in order.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

}  // namespace brimble::engine::sdl
