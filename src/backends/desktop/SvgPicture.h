#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/Picture.h"

namespace brimble::engine::desktop {

using sdl::PictureStyle;

/// One SVG file drawn with librsvg, parsing the file only when a raster is not already in the
/// RasterStore on disk.
class SvgPicture : public sdl::Picture {
  public:
    /// Opens `file`; null, with the reason in `error`, when it cannot be read or has no size.
    static std::unique_ptr<SvgPicture> Open(const std::filesystem::path& file, std::string& error);
    ~SvgPicture() override;
    SvgPicture(const SvgPicture&) = delete;
    SvgPicture& operator=(const SvgPicture&) = delete;

    Vec2 NaturalSize() const override { return _natural; }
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

/// The desktop's pictures: SVG files drawn with librsvg.
class SvgPictureSource : public sdl::PictureFolder {
  public:
    using PictureFolder::PictureFolder;

  protected:
    std::unique_ptr<sdl::Picture> OpenFile(const std::filesystem::path& file,
                                           std::string& error) const override {
        return SvgPicture::Open(file, error);
    }
};

}  // namespace brimble::engine::desktop
