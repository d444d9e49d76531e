#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brimble::engine::sdl {

/// How a picture is drawn into its pixels.
struct PictureStyle {
    /// The same shape in plain white, for the hit flash.
    bool silhouette = false;
    /// Mirrored left to right.
    bool mirrored = false;
    bool operator==(const PictureStyle&) const = default;
};

/// One SVG file, drawn at any pixel size one area at a time (so a large picture can be cut into
/// tiles), and made into textures. Owned by the picture cache. The desktop draws it with
/// librsvg (sdl/SvgPicture.cpp), parsing the file only when a raster is not already in the
/// RasterStore on disk; a page draws it with the browser (web/SvgPicture.cpp).
class SvgPicture {
  public:
    /// Opens `file`; null, with the reason in `error`, when it cannot be read or has no size.
    static std::unique_ptr<SvgPicture> Open(const std::filesystem::path& file, std::string& error);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    /// The picture's own size (SVG units).
    Vec2 NaturalSize() const { return _natural; }
    /// Draws `area` of the picture stretched to `width` x `height` pixels (mirrored left to
    /// right when asked) into `pixels`: `area.w` x `area.h`, rows packed, alpha premultiplied
    /// as cairo leaves it. `pixels` grows as needed; reused from call to call, it spares the
    /// system handing out fresh memory for every picture. False when the picture cannot be
    /// drawn yet (a browser still decoding it): ask again on a later frame.
    bool Paint(int width, int height, const SDL_Rect& area, bool mirrored,
               std::vector<std::uint32_t>& pixels) const;

    struct Texture {
        SDL_Texture* texture = nullptr;  // owned by the caller; null when it cannot be made
        bool opaque = false;             // every pixel fully opaque: it may be copied unblended
    };
    /// A texture on `renderer` of `part` of what `Paint` left in `pixels` (rows of `stride`
    /// pixels), with straight alpha, blended, linear filtering; all white where the picture is
    /// for a `silhouette`. Changes those pixels.
    static Texture MakeTexture(SDL_Renderer* renderer, std::uint32_t* pixels, int stride,
                               const SDL_Rect& part, bool silhouette);

  private:
    SvgPicture(void* handle, Vec2 natural) : _handle(handle), _natural(natural) {}

    void* _handle;  // the desktop's document (parsed when first drawn), or the browser's image
    Vec2 _natural;
};

}  // namespace brimble::engine::sdl
