#pragma once

#include <cstdint>

#include "app/sim/SimRandom.h"

namespace brimble::sim {

/// The figures of the human-like player, all in one place; docs/balance.md says where each
/// comes from. Times in seconds, distances in world units, speeds in world units per second.
struct PlayerFigures {
    // Simple visual reaction time as an ex-Gaussian (a normal part plus an exponential tail, the
    // usual shape of reaction times): mean 0.20 + 0.05 = 0.25 s, spread about 0.06 s.
    double reactionMean = 0.20;
    double reactionSpread = 0.03;
    double reactionTail = 0.05;
    double reactionMin = 0.12;
    double reactionMax = 0.80;
    // A phone's touch latency: each run is a device between these two, and each touch varies
    // by the jitter. The player has learnt the device's mean, not its jitter.
    double latencyMin = 0.03;
    double latencyMax = 0.09;
    double latencyJitter = 0.012;
    // Interception: the spread of a press around the moment meant, a floor plus a share that
    // grows with the closing speed of bird and target (the shorter the window, the coarser).
    double timingFloor = 0.07;
    double timingPerSpeed = 0.025;
    // Now and then a press goes off early or late by far more than the usual spread.
    double lapseChance = 0.15;
    double lapseMin = 0.15;
    double lapseMax = 0.35;
    // A target's speed is misjudged by this fraction (the lead over the time it is foreseen),
    // and the spot the drop comes down on relative to the bird by this much.
    double speedJudge = 0.2;
    double spotJudge = 0.35;
    // Draws of the normal error are kept within this many standard deviations.
    double maxSigmas = 2.5;
};

/// The human-like player's imperfections, drawn from a generator of its own seeded by the
/// run's seed: how old what the player sees is when they act on it, and how far a drop's press
/// misses the moment it was meant for.
class PlayerModel {
  public:
    explicit PlayerModel(std::uint64_t seed, const PlayerFigures& figures = {});

    const PlayerFigures& Figures() const { return _figures; }
    /// This run's device: its touch latency (seconds).
    double DeviceLatency() const { return _deviceLatency; }

    /// A visual reaction time (seconds).
    double DrawReaction();
    /// The age of what the player acts on in a new look: a reaction time plus the touch latency.
    double DrawSightDelay();
    /// A new press: its share of the normal spread and its lapse, if any.
    void DrawPress();
    /// How far (world units) the drawn press falls short of its aim: positive when the player
    /// believes the target nearer the drop than it is. `closing` is the speed at which bird and
    /// target near each other, `targetSpeed` the target's, `foresight` how far ahead (seconds)
    /// the player must foresee its walk.
    float PressError(float closing, float targetSpeed, float foresight) const;

  private:
    PlayerFigures _figures;
    SimRandom _random;
    double _deviceLatency = 0.0;
    double _sigmas = 0.0;
    double _lapse = 0.0;
};

}  // namespace brimble::sim
