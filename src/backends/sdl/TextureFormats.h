#pragma once

#include <SDL.h>

namespace brimble::engine::sdl {

/// The pixel formats of the window's textures. SDL's software renderer converts every pixel
/// of a texture whose layout is not its output's each time it draws it, and copies an opaque
/// one in exactly the output's format row by row: there textures follow the output (the
/// window's surface: RGB888 under X11, BGR888 in a browser's canvas). Accelerated renderers
/// take either channel order at the same cost: there a texture keeps the order its pixels
/// were made in, so that nothing converts them.
class TextureFormats {
  public:
    /// The formats for textures drawn by `renderer`.
    static TextureFormats Of(SDL_Renderer* renderer);
    /// The formats for a software renderer drawing into pixels in `output`'s format.
    static TextureFormats ForOutput(Uint32 output);

    /// The format for a texture of pixels made in `made` (ARGB8888 or ABGR8888: alpha in the
    /// top byte), `opaque` when every pixel is. Either ARGB8888 or ABGR8888 again, or, for an
    /// opaque texture, possibly the same order without alpha (RGB888 or BGR888). The order
    /// may differ from `made`'s (`SwapsRedAndBlue`), but is the same opaque or not.
    Uint32 For(Uint32 made, bool opaque) const;
    /// Pixels in `from` must have red and blue exchanged to be in `to` (both 32-bit formats
    /// with byte channels, alpha or nothing in the top byte).
    static bool SwapsRedAndBlue(Uint32 from, Uint32 to);

  private:
    // For the software renderer: the blended and opaque formats; 0 when textures keep the
    // order they are made in.
    Uint32 _blended = 0;
    Uint32 _opaque = 0;
    // Accelerated: the renderer takes ABGR8888 as it is (else SDL would convert it).
    bool _takesAbgr = true;
};

}  // namespace brimble::engine::sdl
