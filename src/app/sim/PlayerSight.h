#pragma once

#include <deque>
#include <vector>

#include "app/sim/BotWorld.h"

namespace brimble::sim {

/// What a person makes of the street: they act on the pedestrians as they saw them a moment
/// ago, carried on in a straight line to now, so a turn or a stop reaches their hands only that
/// moment later. Their own bird they know as it is.
class PlayerSight {
  public:
    /// Keeps the street as it is at `now` and returns it as believed by a player acting on what
    /// they saw `delay` seconds ago (or on the oldest look kept, early in a level).
    BotWorld Look(const BotWorld& street, double now, double delay);
    /// The game screen went away: what was seen there is of no more use.
    void Forget() { _looks.clear(); }

  private:
    struct Glance {
        double time = 0.0;
        std::vector<Walker> walkers;
    };
    std::deque<Glance> _looks;
};

}  // namespace brimble::sim
