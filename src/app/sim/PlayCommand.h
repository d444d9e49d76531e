#pragma once

#include <cstdio>

#include "app/sim/SimOptions.h"

namespace brimble::sim {

/// `brimble-sim play` (and the balance worker's `attempt`): one launch of the game, the bot
/// playing until enough levels are won (or attempts made), one JSON line per attempt on `out`,
/// then the game closes as when a player quits.
class PlayCommand {
  public:
    /// Give up on a level after this many failed attempts in a row.
    static constexpr int MaxFailsInARow = 50;

    /// Returns the exit status: 0, or 1 when the game got stuck or the bot gave up.
    /// Throws engine::ContentError when the content is broken.
    static int Run(const PlayOptions& options, std::FILE* out);
};

}  // namespace brimble::sim
