#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "floors/sdl/DrawListFile.h"

namespace brimble::bench {

/// Watches what the window draws and which textures it holds, by standing in front of SDL's
/// own drawing and texture calls in this program (the game's code is unchanged; every call
/// goes on to SDL). Used to give the minimal SDL2 program the same work.
class DrawRecorder {
  public:
    /// Starts a new frame's list (call before the frame is drawn).
    static void BeginFrame();
    /// What was drawn since BeginFrame, in order.
    static const std::vector<floors::DrawItem>& Frame();
    /// From now on keeps each texture's content as it is uploaded (call before the window
    /// opens; it costs memory, so the memory figure's run leaves it off).
    static void KeepPixels();
    /// The frame's list with each drawn texture's content written to `file` (the pixels file
    /// of floors/sdl/DrawListFile.h) and named by its items.
    static std::vector<floors::DrawItem> FrameWithPixels(const std::string& file);
    /// Textures made, and pixels uploaded into textures, since the program started.
    static std::uint64_t TexturesMade();
    static std::uint64_t PixelsUploaded();
    /// Bytes of texture memory alive now, and the most ever alive.
    static std::uint64_t LiveTextureBytes();
    static std::uint64_t PeakTextureBytes();
    /// The textures alive when the peak was reached (as "tex" items).
    static const std::vector<floors::DrawItem>& TexturesAtPeak();
};

}  // namespace brimble::bench
