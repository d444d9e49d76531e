#pragma once

#include <span>
#include <string_view>

namespace brimble::sim {

/// `brimble-sim bench [--repetitions N] [--seed S] [--work-dir DIR] [--out FILE] [--no-window]`:
/// every benchmark figure measured against its floor in this one run, printed as a Markdown
/// table (bench/core/FiguresCommand.h tells the options).
class BenchCommand {
  public:
    /// `args` are the words after "bench". Returns the exit status: 0 when everything ran
    /// (goals met or missed), 2 for a bad option (one line on stderr), 1 when measuring failed.
    static int Run(std::span<const std::string_view> args);
};

}  // namespace brimble::sim
