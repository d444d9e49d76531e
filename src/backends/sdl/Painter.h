#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "backends/sdl/PictureCache.h"
#include "backends/sdl/TextCache.h"
#include "engine/core/Math.h"
#include "engine/render/WorldText.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine::sdl {

/// The drawing primitives of the window, in screen pixels (y down): plain rectangles,
/// pictures and text. The world, the interface and the overlays all paint through it.
class Painter {
  public:
    /// The colour of the art's outlines, used for outlined text.
    static constexpr Color kOutline{0x2b / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1.0f};

    Painter(SDL_Renderer* renderer, PictureCache& pictures, TextCache& texts);

    SDL_Renderer* Renderer() const { return _renderer; }
    PictureCache& Pictures() { return _pictures; }
    TextCache& Texts() { return _texts; }
    /// Size of the drawing area in pixels.
    Vec2 OutputSize() const;

    /// Starts a frame on `background`: the output is cleared to it before the first drawing,
    /// unless, with the software renderer, that drawing is an opaque picture or rectangle
    /// over the whole output, which sets every pixel the clear would have (a street's sky).
    void BeginFrame(SDL_Color background);
    /// Ends the frame's drawing: clears the output if nothing was drawn.
    void FinishFrame() { ClearIfPending(); }

    void FillRect(const PixelRect& rect, Color color);
    /// Picture `id` stretched over `rect` (or, with `preserveAspect`, fitted and centred),
    /// multiplied by `tint`, mirrored with `flipX`, whitened by `flash` (0..1).
    void DrawPicture(std::string_view id, const PixelRect& rect, Color tint, bool flipX = false,
                     bool preserveAspect = false, float flash = 0.0f);
    /// Text in `rect`: lines broken at "\n", each aligned, the block centred vertically. With
    /// `shrinkToFit` a block wider than the rectangle is drawn smaller so that it fits. With a
    /// `rim` colour an outlined text gets a ring of that colour inside a wider dark outline,
    /// so that it reads over any background.
    void DrawText(std::string_view text, const PixelRect& rect, float pixels,
                  TextAlignment alignment, Color color, bool bold, bool outline,
                  bool shrinkToFit = true, std::optional<Color> rim = std::nullopt);
    /// A filled convex quad (four corners in order), for lines.
    void FillQuad(const Vec2 (&corners)[4], Color color);

  private:
    // Draws `raster` over `rect`, multiplied by `tint`: tile by tile, skipping those off
    // screen; on whole pixels when exact or tiled, so tiles are copied unscaled and meet
    // without a seam.
    void DrawRaster(PictureCache::Raster& raster, const PixelRect& rect, bool flipX, Color tint);
    void DrawLine(std::string_view line, float x, float y, int pixels, Color color, bool bold,
                  bool outline, std::optional<Color> rim);
    void ClearIfPending();
    // The tiles of `raster` in `_onScreen` cover the whole output with opaque pixels.
    bool CoversOutput(const PictureCache::Raster& raster, bool whole) const;

    SDL_Renderer* _renderer;
    // The frame's clear, until something is drawn.
    std::optional<SDL_Color> _pendingClear;
    // Only SDL's software renderer gains by leaving out a clear; it also cuts a rectangle's
    // corners down to whole pixels, as CoversOutput reckons.
    bool _software = false;
    PictureCache& _pictures;
    // The tiles of the raster being drawn that show, and where (kept to spare allocations).
    std::vector<SDL_FRect> _onScreen;
    std::vector<std::size_t> _onScreenTiles;
    TextCache& _texts;
};

/// An 8-bit channel from 0..1.
inline Uint8 Channel(float v) {
    return Uint8(v <= 0.0f ? 0 : v >= 1.0f ? 255 : int(v * 255.0f + 0.5f));
}

}  // namespace brimble::engine::sdl
