/*
 * Turns lines of text into white textures and keeps them, with the fonts they need, until they
 * fall out of use. `Get` looks a line up by its key and, on a miss with budget left, has `Make`
 * open the font, render the line and store it. `EndFrame` advances the frame count that `Get`
 * stamps on entries, so it has to be called once per frame for old lines to be freed. Measuring
 * shares the open fonts but neither spends budget nor keeps a line alive.
 */
#include "backends/sdl/TextCache.h"

#include <algorithm>

#include "backends/sdl/FontSource.h"
#include "engine/core/Log.h"

namespace brimble::engine::sdl {

namespace {
constexpr std::uint64_t kIdleFrames = 120;
}

TextCache::TextCache(SDL_Renderer* renderer, const FontSource& fonts)
    : _renderer(renderer), _formats(TextureFormats::Of(renderer)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    const auto regular = fonts.Find(false);
    const auto bold = fonts.Find(true);
    if (!regular && !bold) {
        Log::Warning("text: no font found (install fonts-quicksand); texts are not drawn");
        return;
    }
    // With only one of the two files found, it serves both weights, so `Font` can index by weight
    // without a check.
    _files[0] = (regular ? *regular : *bold).string();
    _files[1] = (bold ? *bold : *regular).string();
    _ready = true;
}

TextCache::~TextCache() {
    Clear();
}

// One pixel per 14 of font size, rounded down but at least 1: size 10 gives 1, size 28 gives 2.
int TextCache::OutlinePixels(int pixels) {
    return std::max(1, pixels / 14);
}

TTF_Font* TextCache::Font(int pixels, bool bold, int outline) {
    // Size in the low 16 bits, weight in bit 16, outline above. Callers clamp the size to 400 at
    // most, so the fields can't overlap: bold 28 with outline 2 is 28 + 65536 + 262144 = 327708.
    const std::uint64_t key =
        std::uint64_t(pixels) | (std::uint64_t(bold) << 16) | (std::uint64_t(outline) << 17);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(_files[bold ? 1 : 0].c_str(), pixels);
    if (!font) {
        Log::Warning(std::string("text: font failed to open: ") + TTF_GetError());
        // One failed open turns text off for good, as nothing sets this again; later calls return
        // early instead of retrying the file each frame.
        _ready = false;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The outline is a setting of the font itself, which is why each thickness has its own entry
    // in the map.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    _fonts[key] = font;
    return font;
}

SDL_Texture* TextCache::Render(TTF_Font* font, std::string_view line) {
    // SDL_ttf needs a terminated string, which a view doesn't promise.
    const std::string text(line);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    // Converted once here, not on every draw by a software renderer.
    const Uint32 format = _formats.For(surface->format->format, false);
    if (format != surface->format->format) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
        SDL_FreeSurface(surface);
        surface = converted;
        if (!surface) return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// The result refers to `_key`, which is reused to save allocations, so it holds only until the
// next call. The size must already be clamped, or the same line would get two keys.
const std::string& TextCache::KeyOf(std::string_view line, int pixels, bool bold, bool outline) {
    _key.assign(line);
    _key += '\x1f';
    _key += std::to_string(pixels);
    _key += bold ? 'b' : 'r';
    _key += outline ? 'o' : '-';
    return _key;
}

bool TextCache::InTime(std::string_view line, int pixels, bool bold, bool outline) {
    if (!_budget->Spent()) return true;
    return _texts.contains(KeyOf(line, std::clamp(pixels, kMinPixels, kMaxPixels), bold, outline));
}

const TextImage* TextCache::Get(std::string_view line, int pixels, bool bold, bool outline) {
    if (!_ready || line.empty()) return nullptr;
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    // The lookup comes before the budget check, so lines already made are still drawn in a frame
    // whose time is spent.
    if (auto it = _texts.find(KeyOf(line, pixels, bold, outline)); it != _texts.end()) {
        it->second.lastUsed = _frame;
        return &it->second.image;
    }
    if (_budget->Spent()) return nullptr;  // asked for again next frame
    const auto start = _budget->Now();
    // `_key` still holds this line's key from the lookup above; nothing `Make` calls may go
    // through `KeyOf`.
    const TextImage* made = Make(_key, line, pixels, bold, outline);
    _budget->Spend(start);
    return made;
}

const TextImage* TextCache::Make(const std::string& key, std::string_view line, int pixels,
                                 bool bold, bool outline) {
    TTF_Font* font = Font(pixels, bold, 0);
    if (!font) return nullptr;
    TextImage image;
    image.fill = Render(font, line);
    // A line that fails to render isn't stored, so it is tried again next time; a failed outline
    // is stored as null and not retried.
    if (!image.fill) return nullptr;
    SDL_QueryTexture(image.fill, nullptr, nullptr, &image.width, &image.height);
    if (outline) {
        image.outlinePx = OutlinePixels(pixels);
        if (TTF_Font* thick = Font(pixels, bold, image.outlinePx))
            image.outline = Render(thick, line);
    }
    auto [it, inserted] = _texts.emplace(key, Cached{image, _frame});
    // Map nodes don't move when others are added, so the pointer stays good until `EndFrame` or
    // `Clear` removes the entry.
    return &it->second.image;
}

Vec2 TextCache::Measure(std::string_view line, int pixels, bool bold) {
    if (!_ready) return {};
    TTF_Font* font = Font(std::clamp(pixels, kMinPixels, kMaxPixels), bold, 0);
    if (!font) return {};
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h);
    return {float(w), float(h)};
}

int TextCache::LineSkip(int pixels, bool bold) {
    if (!_ready) return pixels;
    TTF_Font* font = Font(std::clamp(pixels, kMinPixels, kMaxPixels), bold, 0);
    return font ? TTF_FontLineSkip(font) : pixels;
}

// Destroys textures, so it must run while the renderer still exists; the destructor relies on that
// too.
void TextCache::Clear() {
    for (auto& [key, cached] : _texts) {
        SDL_DestroyTexture(cached.image.fill);
        if (cached.image.outline) SDL_DestroyTexture(cached.image.outline);
    }
    _texts.clear();
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    _fonts.clear();
}

void TextCache::EndFrame() {
    ++_frame;
    if (_frame % 30 != 0) return;
    std::erase_if(_texts, [this](auto& kv) {
        // Sweeps run every 30 frames, so a line last used at frame 100 survives the one at 210
        // (110 idle) and goes at 240 (140 idle).
        if (_frame - kv.second.lastUsed < kIdleFrames) return false;
        SDL_DestroyTexture(kv.second.image.fill);
        if (kv.second.image.outline) SDL_DestroyTexture(kv.second.image.outline);
        return true;
    });
    // Sizes come and go as texts grow and shrink; keep the open fonts few.
    if (_fonts.size() > 48) {
        // Finished textures don't depend on their font, so cached lines stay valid, and `Font`
        // reopens a size when it is next needed.
        for (auto& [key, font] : _fonts) TTF_CloseFont(font);
        _fonts.clear();
    }
}

}  // namespace brimble::engine::sdl
