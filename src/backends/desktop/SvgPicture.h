#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/Picture.h"

namespace brimble::engine::desktop {

using sdl::PictureStyle;

/// One SVG file drawn with librsvg, parsing the file only when a raster is not already in the
/// RasterStore on disk.
class SvgPicture : public sdl::Picture {
  public:
    /// Reads the picture's bytes again; nothing when they cannot be read.
    using Reader = std::function<std::optional<std::string>()>;
    /// Opens the SVG of `bytes`, named `file` (its relative references are resolved from there),
    /// which `readAgain` reads should the picture be parsed later; null, with the reason in
    /// `error`, when it cannot be parsed or has no size.
    static std::unique_ptr<SvgPicture> Open(const std::string& bytes, Reader readAgain,
                                            std::filesystem::path file, std::string& error);
    /// Opens the SVG file `file`; null, with the reason in `error`, when it cannot be read or
    /// has no size.
    static std::unique_ptr<SvgPicture> Open(const std::filesystem::path& file, std::string& error);
    ~SvgPicture() override;
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    Vec2 NaturalSize() const override { return _natural; }
    /// Cairo's ARGB32: 0xAARRGGBB, premultiplied.
    sdl::PixelLayout Layout() const override { return {SDL_PIXELFORMAT_ARGB8888, true}; }
    /// As `Picture::Paint`, the pixels as cairo leaves them; always ready.
    bool Paint(int width, int height, const SDL_Rect& area, bool mirrored,
               std::vector<std::uint32_t>& pixels) const override;

    /// The parsed file, or what stands in for it until it is parsed.
    struct Document;

  private:
    SvgPicture(std::unique_ptr<Document> doc, Vec2 natural);

    std::unique_ptr<Document> _doc;
    Vec2 _natural;
};

/// The desktop's pictures: the content's SVG files drawn with librsvg.
class SvgPictureSource : public sdl::ContentPictures {
  public:
    using ContentPictures::ContentPictures;

  protected:
    std::unique_ptr<sdl::Picture> FromBytes(const std::string& file, std::string bytes,
                                            std::string& error) const override;
};

}  // namespace brimble::engine::desktop
