#pragma once

#include <span>
#include <string_view>

namespace brimble::sim {

/// `brimble-sim bench [--repetitions N] [--seed S] [--work-dir DIR] [--out FILE] [--no-window]`:
/// measures every benchmark figure against its floor in this one run and prints them as a
/// Markdown table (also written to FILE with --out). The window figures run the window
/// benchmark programs beside this executable when a display is there, and are reported as not
/// measured otherwise.
class BenchCommand {
  public:
    /// `args` are the words after "bench". Returns the exit status: 0 when everything ran
    /// (goals met or missed), 2 for a bad option (one line on stderr), 1 when measuring failed.
    static int Run(std::span<const std::string_view> args);
};

}  // namespace brimble::sim
