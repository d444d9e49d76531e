#pragma once

#include <cstdint>

namespace brimble::sim {

/// The simulated player's own draws (splitmix64), kept apart from the game's random source so
/// that how the player plays never shifts what the game draws.
class SimRandom {
  public:
    explicit SimRandom(std::uint64_t state) : _state(state) {}

    /// Uniform in [0, 1).
    double Uniform();
    /// Standard normal (mean 0, standard deviation 1).
    double Gaussian();

  private:
    std::uint64_t _state;
};

}  // namespace brimble::sim
