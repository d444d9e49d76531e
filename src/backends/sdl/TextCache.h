#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backends/sdl/MakingBudget.h"
#include "backends/sdl/TextureFormats.h"
#include "engine/core/Math.h"

namespace brimble::engine::sdl {

class FontSource;

/// One line of text rendered in white (tint it with a colour mod), and, for outlined text, the
/// same line thickened in white for the dark outline behind it.
struct TextImage {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // null unless asked for; `outlinePx` larger on each side
    int width = 0;
    int height = 0;
    int outlinePx = 0;
};

/// Lines of text as textures (SDL2_ttf, the game's font), cached per (text, size, style) and
/// freed when unused for a while. Owned by the window; textures belong to its renderer.
class TextCache {
  public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 400;

    /// The font files come from `fonts`, asked once here.
    TextCache(SDL_Renderer* renderer, const FontSource& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// A font was found and opened; without one no text is drawn (logged once).
    bool Ready() const { return _ready; }
    /// New lines are rendered only while `budget` (the window's time for making what a frame
    /// draws for the first time) has time left; the rest wait for the next frames.
    void ShareBudget(MakingBudget* budget) { _budget = budget ? budget : &_ownBudget; }
    /// `line` (UTF-8, no line breaks) at `pixels` font size; null for an empty line, and for a
    /// new one while the frame has no time left for it.
    const TextImage* Get(std::string_view line, int pixels, bool bold, bool outline);
    /// `Get` would give the line this frame: it is made already, or there is time to make it.
    bool InTime(std::string_view line, int pixels, bool bold, bool outline);
    /// Width and height of `line` without rendering it.
    Vec2 Measure(std::string_view line, int pixels, bool bold);
    /// Distance between baselines of consecutive lines.
    int LineSkip(int pixels, bool bold);
    /// The outline thickness used at `pixels`.
    static int OutlinePixels(int pixels);

    void Clear();
    void EndFrame();

  private:
    struct Cached {
        TextImage image;
        std::uint64_t lastUsed;
    };
    TTF_Font* Font(int pixels, bool bold, int outline);
    /// Renders the line and keeps it under `key`.
    const TextImage* Make(const std::string& key, std::string_view line, int pixels, bool bold,
                          bool outline);
    const std::string& KeyOf(std::string_view line, int pixels, bool bold, bool outline);
    SDL_Texture* Render(TTF_Font* font, std::string_view line);

    SDL_Renderer* _renderer;
    TextureFormats _formats;
    bool _ready = false;
    std::string _files[2];  // regular, bold
    std::unordered_map<std::uint64_t, TTF_Font*> _fonts;
    std::unordered_map<std::string, Cached> _texts;
    std::string _key;
    MakingBudget _ownBudget;  // no limit, until the window shares its own
    MakingBudget* _budget = &_ownBudget;
    std::uint64_t _frame = 0;
};

}  // namespace brimble::engine::sdl
