#pragma once

#include <string>
#include <vector>

namespace brimble::sim {

/// `brimble-sim bench [--repetitions N] [--seed S] [--work-dir DIR] [--out FILE] [--no-window]`:
/// measures every benchmark figure against its floor in this one run and prints them as a
/// Markdown table (also written to FILE with --out). The window figures run the window
/// benchmark programs beside this executable when a display is there, and are reported as not
/// measured otherwise. `args` are the words after "bench". Returns the exit status: 0 when
/// everything was measured (met or missed), 2 for a bad option, 1 when measuring failed.
int RunBenchCommand(const std::vector<std::string>& args);

}  // namespace brimble::sim
