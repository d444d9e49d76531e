#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brimble::engine::sdl {

/// Writes pictures of the window to files: the desktop writes PNGs; a page writes none (the
/// browser takes its own).
class ScreenshotWriter {
  public:
    virtual ~ScreenshotWriter() = default;
    /// Writes `pixels` (`width` x `height`, 0xAARRGGBB row by row, the alpha byte undefined)
    /// to `file`. False, with a log line, when that fails.
    virtual bool Write(std::vector<std::uint32_t>& pixels, int width, int height,
                       const std::filesystem::path& file) const = 0;
};

/// Pictures of what the window shows, for the screenshots of every screen and for tests.
class Screenshot {
  public:
    /// Writes what has been drawn on `renderer` since the last present (call it before
    /// SDL_RenderPresent) to `file` through `writer`. False, with a log line, when that fails.
    static bool Save(SDL_Renderer* renderer, const ScreenshotWriter& writer,
                     const std::filesystem::path& file);
    /// The drawn picture as 0xAARRGGBB pixels, row by row; empty when reading fails.
    static bool Read(SDL_Renderer* renderer, int& width, int& height,
                     std::vector<std::uint32_t>& pixels);
};

}  // namespace brimble::engine::sdl
