#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/store/ContentSource.h"

namespace brimble::engine::sdl {

/// How a picture is drawn into its pixels.
struct PictureStyle {
    /// The same shape in plain white, for the hit flash.
    bool silhouette = false;
    /// Mirrored left to right.
    bool mirrored = false;
    bool operator==(const PictureStyle&) const = default;
};

/// How a picture's drawn pixels are laid out: 32 bits each, alpha in the top byte, the colours
/// in `format`'s order (SDL_PIXELFORMAT_ARGB8888, 0xAARRGGBB: cairo's; ABGR8888, the bytes R,
/// G, B, A: a browser canvas's), multiplied by alpha or not. The texture is made from them
/// in whatever its renderer draws fastest, converted once.
struct PixelLayout {
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    bool premultiplied = true;
};

/// One of the game's pictures, drawn at any pixel size one area at a time (so a large picture
/// can be cut into tiles). Owned by the picture cache; what draws it is the backend's own.
class Picture {
  public:
    virtual ~Picture() = default;

    /// The picture's own size (SVG units).
    virtual Vec2 NaturalSize() const = 0;
    /// The layout `Paint` leaves its pixels in.
    virtual PixelLayout Layout() const = 0;
    /// How many neighbouring tiles one `Paint` may draw at once: several where a pass costs
    /// much the same for a small area as for a larger one (librsvg walks the whole picture
    /// each time), one where it costs by the pixel, so that no pass is larger than it needs.
    virtual int MostTilesPerPass() const { return 4; }
    /// Draws `area` of the picture stretched to `width` x `height` pixels (mirrored left to
    /// right when asked) into `pixels`: `area.w` x `area.h`, rows packed, in `Layout()`.
    /// `pixels` grows as needed; reused from call to call, it spares the system
    /// handing out fresh memory for every picture. False when the picture cannot be drawn yet
    /// (a browser still decoding it): ask again on a later frame.
    virtual bool Paint(int width, int height, const SDL_Rect& area, bool mirrored,
                       std::vector<std::uint32_t>& pixels) const = 0;
};

/// Where the window's pictures come from: the desktop draws the content's SVG files with
/// librsvg, a page with the browser. Used on the main thread only.
class PictureSource {
  public:
    virtual ~PictureSource() = default;

    /// The picture `id`; null when there is none (`error` left empty) or it cannot be read
    /// (`error` says why).
    virtual std::unique_ptr<Picture> Open(std::string_view id, std::string& error) const = 0;
    /// How the log names the picture `id` (its file).
    virtual std::string NameOf(std::string_view id) const = 0;
};

/// The content's pictures, its files "art/<id>.svg", drawn by the backend's own means.
class ContentPictures : public PictureSource {
  public:
    /// `content` is read as pictures are opened.
    explicit ContentPictures(std::shared_ptr<const ContentSource> content)
        : _content(std::move(content)) {}

    std::unique_ptr<Picture> Open(std::string_view id, std::string& error) const override;
    std::string NameOf(std::string_view id) const override;

  protected:
    const std::shared_ptr<const ContentSource>& Content() const { return _content; }
    /// The picture in the content's `file`, whose bytes are `bytes`; null, with `error` set,
    /// when it cannot be drawn.
    virtual std::unique_ptr<Picture> FromBytes(const std::string& file, std::string bytes,
                                               std::string& error) const = 0;

  private:
    std::shared_ptr<const ContentSource> _content;
};

}  // namespace brimble::engine::sdl
