#pragma once

#include <cstdint>
#include <deque>

namespace brimble::engine {

/// The one seeded random source of the whole game. Deterministic for a seed on every platform
/// (its own generator, no standard-library distributions).
class Random {
  public:
    /// Restarts the sequence; the game seeds once at launch (`--seed` in the simulator).
    static void Seed(std::uint64_t seed);
    /// Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int maxExclusive);
    /// Uniform float in [a, b], both ends included.
    static float Range(float a, float b);
    /// Uniform float in [0, 1], both ends included.
    static float Value();

    /// Tests: the next draws return these values in order (a float draw takes the value as its
    /// [0, 1] position, an int draw takes it as the integer itself), then the generator resumes.
    static void ScriptNext(std::initializer_list<double> values);
    static void ClearScript();
    /// Number of draws made since the last seed; lets tests see that nothing was drawn.
    static std::uint64_t DrawCount();

  private:
    static std::uint64_t Next();
};

}  // namespace brimble::engine
