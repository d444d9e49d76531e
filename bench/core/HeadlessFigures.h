#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/Figure.h"

namespace brimble::bench {

struct HeadlessOptions {
    /// Scratch folder for the game's data and the floors' files (removed afterwards).
    std::filesystem::path workDir;
    std::uint64_t seed = 1;
    /// Samples of each timed stretch; the figures use their medians.
    int repetitions = 30;
};

/// The figures that need only the engine and the stores, each measured against its floor in
/// this one call:
///   - the densest level in play, one game second (60 frames, 50 fixed steps) against a bare
///     Box2D world holding the same bodies doing the same 50 fixed steps;
///   - the same as game seconds per wall second, in steady flight and over a played attempt
///     with a drop whenever the bird can;
///   - heap allocations in steady frames of the densest level in which nothing is hit;
///   - PlayerData.Save against a bare SQLite transaction writing the same rows.
std::vector<Figure> MeasureHeadless(const HeadlessOptions& options);

/// While it lives, the calling thread runs on one CPU only (the one it was on), so timings are
/// of one core; the thread's former CPUs come back when it ends.
class OneCoreScope {
  public:
    OneCoreScope();
    ~OneCoreScope();
    OneCoreScope(const OneCoreScope&) = delete;
    OneCoreScope& operator=(const OneCoreScope&) = delete;
    /// The CPU, or -1 when the system would not pin.
    int Cpu() const { return _cpu; }

  private:
    int _cpu = -1;
    std::vector<unsigned char> _previous;  // the former cpu_set_t, as bytes
};

}  // namespace brimble::bench
