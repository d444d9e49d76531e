#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/Picture.h"

namespace brimble::engine::web {

/// A picture drawn by the page's own SVG renderer. The browser decodes an image
/// asynchronously, so a picture is ready only some frames after it is opened; until then
/// Paint says so and the picture cache asks again.
class BrowserPicture : public sdl::Picture {
  public:
    /// Opens `file` in the page's file system; null, with the reason in `error`, when the
    /// browser cannot read it or it has no size.
    static std::unique_ptr<BrowserPicture> Open(const std::filesystem::path& file,
                                                std::string& error);
    ~BrowserPicture() override;
    BrowserPicture(const BrowserPicture&) = delete;
    BrowserPicture& operator=(const BrowserPicture&) = delete;

    Vec2 NaturalSize() const override { return _natural; }
    /// What a canvas's getImageData hands: the bytes R, G, B, A, straight alpha.
    sdl::PixelLayout Layout() const override { return {SDL_PIXELFORMAT_ABGR8888, false}; }
    /// The browser draws and hands back its pixels at a cost by the pixel: a tile at a time
    /// keeps a frame's one pass over its time for new pictures small.
    int MostTilesPerPass() const override { return 1; }
    bool Paint(int width, int height, const SDL_Rect& area, bool mirrored,
               std::vector<std::uint32_t>& pixels) const override;

  private:
    BrowserPicture(int handle, Vec2 natural) : _handle(handle), _natural(natural) {}

    int _handle;  // the page's image
    Vec2 _natural;
};

/// The page's pictures: the content's SVG files, which the page preloaded, drawn by the
/// browser, which opens them by their name in the page's files.
class BrowserPictureSource : public sdl::ContentPictures {
  public:
    using ContentPictures::ContentPictures;

  protected:
    // The bytes only say the file is there: the browser loads the image from the file itself.
    std::unique_ptr<sdl::Picture> FromBytes(const std::string& file, std::string /*bytes*/,
                                            std::string& error) const override {
        return BrowserPicture::Open(Content()->NameOf(file), error);
    }
};

}  // namespace brimble::engine::web
