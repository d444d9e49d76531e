#pragma once

#include <span>
#include <string_view>

namespace brimble::bench {

/// Measures every benchmark figure against its floor in one run and prints them as a Markdown
/// table; `brimble-sim bench` and `brimble-bench --figures` are this. Options (`args`):
///   --repetitions N  samples per timed stretch (30), the window start-up takes N / 6 (at least 3)
///   --seed S         the game's random seed (1)
///   --work-dir DIR   scratch folder (a fresh one under the temp folder, removed afterwards)
///   --out FILE       also write the table to FILE
///   --no-window      only the headless figures
/// The window figures run brimble-bench-window and brimble-floor-sdl from beside the running
/// program when a display is there, and are reported as not measured otherwise. `program`
/// names the command in messages. Returns the exit status: 0 when everything ran (goals met or
/// missed), 2 for a bad option (one line on stderr), 1 when measuring failed.
int RunFigures(std::string_view program, std::span<const std::string_view> args);

}  // namespace brimble::bench
