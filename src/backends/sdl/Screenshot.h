#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brimble::engine::sdl {

/// Pictures of what the window shows, for the screenshots of every screen and for tests.
class Screenshot {
  public:
    /// Writes what has been drawn on `renderer` since the last present (call it before
    /// SDL_RenderPresent) to `file` as a PNG. False, with a log line, when that fails.
    static bool SavePng(SDL_Renderer* renderer, const std::filesystem::path& file);
    /// The drawn picture as 0xAARRGGBB pixels, row by row; empty when reading fails.
    static bool Read(SDL_Renderer* renderer, int& width, int& height,
                     std::vector<std::uint32_t>& pixels);
};

}  // namespace brimble::engine::sdl
