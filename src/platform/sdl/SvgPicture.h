#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace brimble::platform::sdl {

/// How a picture is drawn into its pixels.
struct PictureStyle {
    /// The same shape in plain white, for the hit flash.
    bool silhouette = false;
    /// Mirrored left to right.
    bool mirrored = false;
    bool operator==(const PictureStyle&) const = default;
};

/// One SVG file opened with librsvg, drawn into textures at any pixel size, one region at a
/// time (so a large picture can be cut into tiles). Owned by the picture cache.
class SvgPicture {
  public:
    /// Opens `file`; null, with the reason in `error`, when it cannot be read or has no size.
    static std::unique_ptr<SvgPicture> Open(const std::filesystem::path& file, std::string& error);
    ~SvgPicture();
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    /// The picture's own size (SVG units).
    Vec2 NaturalSize() const { return _natural; }
    struct Rendered {
        SDL_Texture* texture = nullptr;  // owned by the caller
        bool opaque = false;             // every pixel fully opaque: it may be copied unblended
    };
    /// A texture on `renderer` holding `area` of the picture stretched to `width` x `height`
    /// pixels, in `style`, with straight (not premultiplied) alpha, blended, linear filtering.
    /// No texture when it cannot be made (logged). `scratch` is where the pixels are drawn
    /// first: reused from call to call, it spares the system handing out fresh memory for
    /// every picture.
    Rendered Render(SDL_Renderer* renderer, int width, int height, const SDL_Rect& area,
                    PictureStyle style, std::vector<std::uint32_t>& scratch) const;

  private:
    SvgPicture(void* handle, Vec2 natural) : _handle(handle), _natural(natural) {}

    void* _handle;  // RsvgHandle
    Vec2 _natural;
};

}  // namespace brimble::platform::sdl
