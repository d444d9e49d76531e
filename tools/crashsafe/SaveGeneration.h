#pragma once

#include <string>
#include <vector>

namespace brimble::crashsafe {

/// One save of the kill test: every property of the player data derived from one generation
/// number, so that a store holding keys of two saves shows at once.
class SaveGeneration {
  public:
    /// Sets every property to generation `generation`. The level only moves forward, so the
    /// player data must hold generation `generation - 1` (or a first run for generation 1).
    static void Apply(int generation);
    /// The generation the loaded player data claims (its coins); 0 for a store never saved.
    static int Loaded();
    /// Every property that differs from generation `generation`, as "Name: got X, want Y".
    static std::vector<std::string> Mismatches(int generation);
};

}  // namespace brimble::crashsafe
