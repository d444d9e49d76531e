/*
 * Draws rectangles, quads, pictures and text onto one SDL renderer, so later calls cover earlier
 * ones. Textures come from a picture cache and a text cache, which the painter only refers to and
 * which must outlive it. Cached textures are shared between draws, so their alpha is set again
 * before each copy. Text is first laid out as a block, then drawn line by line from shadow to
 * fill.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace brimble::platform::sdl {

Painter::Painter(SDL_Renderer* renderer, PictureCache& pictures, TextCache& texts)
    : _renderer(renderer), _pictures(pictures), _texts(texts) {}

Vec2 Painter::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {float(w), float(h)};
}

void Painter::FillRect(const PixelRect& rect, Color color) {
    if (color.a <= 0.0f) return;
    // SDL renderers start with blending off, and the colour's alpha would then have no effect.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(_renderer, &r);
}

void Painter::DrawPicture(std::string_view id, const PixelRect& rect, Color tint, bool flipX,
                          bool preserveAspect, float flash) {
    if (tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    PixelRect r = rect;
    if (preserveAspect) {
        const auto natural = _pictures.NaturalSize(id);
        if (!natural) return;
        // The smaller ratio keeps the whole picture inside the rectangle. A 200 by 100 picture in
        // a 100 by 100 box gets s = 0.5, is drawn 100 by 50 and starts 25 pixels down.
        const float s = std::min(rect.width / natural->x, rect.height / natural->y);
        r.width = natural->x * s;
        r.height = natural->y * s;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    }
    SDL_Texture* texture = _pictures.Get(id, {r.width, r.height});
    if (!texture) return;
    const SDL_FRect dst{r.x, r.y, r.width, r.height};
    const SDL_RendererFlip flip = flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, 0.0, nullptr, flip);
    // The white silhouette goes over the picture just drawn. Its strength is capped at 1 and
    // follows the tint's alpha, so a faded picture also flashes faintly.
    if (flash > 0.0f) {
        if (SDL_Texture* white = _pictures.Get(id, {r.width, r.height}, true)) {
            SDL_SetTextureAlphaMod(white, Channel(std::min(1.0f, flash) * tint.a));
            SDL_RenderCopyExF(_renderer, white, nullptr, &dst, 0.0, nullptr, flip);
        }
    }
}

void Painter::DrawLine(std::string_view line, float x, float y, int pixels, Color color, bool bold,
                       bool outline) {
    const TextImage* image = _texts.Get(line, pixels, bold, outline);
    if (!image) return;
    const Uint8 alpha = Channel(color.a);
    if (image->outline) {
        int ow = 0;
        int oh = 0;
        SDL_QueryTexture(image->outline, nullptr, nullptr, &ow, &oh);
        // The outline is moved back by o to sit around the fill. With o = 2 and text at (10, 20),
        // the outline goes to (8, 18) and its shadow to (8, 22).
        const float o = float(image->outlinePx);
        SDL_SetTextureColorMod(image->outline, Channel(kOutline.r), Channel(kOutline.g),
                               Channel(kOutline.b));
        // A soft drop shadow first, then the outline itself.
        SDL_SetTextureAlphaMod(image->outline, Uint8(alpha / 2));
        const SDL_FRect shadow{x - o, y - o + 2.0f * o, float(ow), float(oh)};
        SDL_RenderCopyF(_renderer, image->outline, nullptr, &shadow);
        SDL_SetTextureAlphaMod(image->outline, alpha);
        const SDL_FRect around{x - o, y - o, float(ow), float(oh)};
        SDL_RenderCopyF(_renderer, image->outline, nullptr, &around);
    }
    SDL_SetTextureColorMod(image->fill, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(image->fill, alpha);
    const SDL_FRect dst{x, y, float(image->width), float(image->height)};
    SDL_RenderCopyF(_renderer, image->fill, nullptr, &dst);
}

void Painter::DrawText(std::string_view text, const PixelRect& rect, float pixels,
                       TextAlignment alignment, Color color, bool bold, bool outline,
                       bool shrinkToFit) {
    if (text.empty() || color.a <= 0.0f || !_texts.Ready()) return;
    int size = std::clamp(int(std::lround(pixels)), TextCache::kMinPixels, TextCache::kMaxPixels);
    const auto eachLine = [&](auto&& fn) {
        std::size_t start = 0;
        int index = 0;
        // Letting start equal the length keeps a final empty line, so text ending in a line break
        // counts one more line.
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
        const float room = rect.width - (outline ? 2.0f * TextCache::OutlinePixels(size) : 0.0f);
        // Shrinks by the ratio of room to width: size 40 with a widest line of 500 and room for
        // 400 becomes 32. The smallest size wins, so very long text may still stick out.
        if (widest > room && room > 0.0f)
            size = std::max(TextCache::kMinPixels, int(std::floor(size * room / widest)));
    }
    int lines = 0;
    eachLine([&](std::string_view, int) { ++lines; });
    const float skip = float(_texts.LineSkip(size, bold));
    const float lineHeight = _texts.Measure("Ag", size, bold).y;
    // Three lines with a skip of 30 and a height of 28 make a block of 88; in a rectangle 100 high
    // the first line starts 6 below the top.
    const float blockHeight = skip * float(lines - 1) + lineHeight;
    const float top = rect.y + (rect.height - blockHeight) * 0.5f;
    eachLine([&](std::string_view line, int index) {
        // A blank line has already taken its index, so the lines below keep their place.
        if (line.empty()) return;
        const float w = _texts.Measure(line, size, bold).x;
        float x = rect.x;
        if (alignment == TextAlignment::Center)
            x = rect.x + (rect.width - w) * 0.5f;
        else if (alignment == TextAlignment::Right)
            x = rect.x + rect.width - w;
        DrawLine(line, std::round(x), std::round(top + skip * float(index)), size, color, bold,
                 outline);
    });
}

void Painter::FillQuad(const Vec2 (&corners)[4], Color color) {
    if (color.a <= 0.0f) return;
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, c, {0.0f, 0.0f}};
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must go round
    // the quad in order.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

}  // namespace brimble::platform::sdl
