#pragma once

#include "backends/sdl/Screenshot.h"

namespace brimble::engine::desktop {

/// Screenshots as PNG files, written with cairo (opened on first need, SvgLibrary).
class PngScreenshot : public sdl::ScreenshotWriter {
  public:
    bool Write(std::vector<std::uint32_t>& pixels, int width, int height,
               const std::filesystem::path& file) const override;
};

}  // namespace brimble::engine::desktop
