/*
 * Turns one 64-bit state into uniform draws, and two uniforms into each normal draw.
 */
#include "app/sim/SimRandom.h"

#include <algorithm>
#include <cmath>

namespace brimble::sim {

double SimRandom::Uniform() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

double SimRandom::Gaussian() {
    // Uniform() can return 0, whose logarithm is minus infinity.
    const double u = std::max(Uniform(), 1e-12);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * 3.141592653589793 * Uniform());
}

}  // namespace brimble::sim
