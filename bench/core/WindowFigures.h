#pragma once

#include <filesystem>
#include <vector>

#include "core/Figure.h"

namespace brimble::bench {

struct WindowFigureOptions {
    /// Folder holding brimble, brimble-bench-window and brimble-floor-sdl.
    std::filesystem::path programDir;
    /// Scratch folder for the game's data (removed afterwards).
    std::filesystem::path workDir;
    int repetitions = 5;
};

/// The figures that need a window, each a pair of child processes run in turn (the game and
/// the minimal SDL2 program, which uses the renderer the game chose):
///   - brimble itself: spawn to its first presented lobby frame, its CPU while it idles in the
///     lobby, and quit to process exit, against the minimal program opening the same window,
///     renderer and audio device and drawing four window-size layers and twelve sprites at
///     60 frames a second;
///   - a frame of the densest level (brimble-bench-window) against drawing the same
///     full-window layers and sprites with the same renderer, and its time against 16.7 ms;
///   - peak memory at 1920 x 1080 against the minimal program plus the decoded art.
/// Without a display (no DISPLAY) or without the programs they come back not measured.
std::vector<Figure> MeasureWindow(const WindowFigureOptions& options);

}  // namespace brimble::bench
