#pragma once

#include <filesystem>
#include <vector>

#include "core/Figure.h"

namespace brimble::bench {

struct WindowFigureOptions {
    /// Folder holding brimble-bench-window and brimble-floor-sdl.
    std::filesystem::path programDir;
    /// Scratch folder for the game's data (removed afterwards).
    std::filesystem::path workDir;
    int repetitions = 5;
};

/// The figures that need a window, each a pair of child processes (the game's window
/// benchmark program and the minimal SDL2 program) run one after the other:
///   - start-up to the first drawn lobby frame against opening the same window and presenting
///     one frame;
///   - a frame of the densest level against drawing the same full-window layers and sprites
///     with the same renderer;
///   - peak memory at 1920 x 1080 against the minimal program plus the decoded art.
/// Without a display (no DISPLAY) or without the programs they come back not measured.
std::vector<Figure> MeasureWindow(const WindowFigureOptions& options);

}  // namespace brimble::bench
