/*
 * Draws a simulated player's delays and press errors from one seeded generator, so the order of
 * calls shapes later values. DrawPress stores a press's normal and lapse parts; PressError then
 * scales them by speed without drawing, so it can be asked again for the same press, and gives
 * zero before the first DrawPress.
 */
#include "app/sim/PlayerModel.h"

#include <algorithm>
#include <cmath>

namespace brimble::sim {

PlayerModel::PlayerModel(std::uint64_t seed, const PlayerFigures& figures)
    : _figures(figures), _random(seed ^ 0xD1B54A32D192ED03ull) {
    _deviceLatency =
        _figures.latencyMin + (_figures.latencyMax - _figures.latencyMin) * _random.Uniform();
}

double PlayerModel::DrawReaction() {
    const double normal = _figures.reactionMean + _figures.reactionSpread * _random.Gaussian();
    // Inverse-transform draw of an exponential; the 1e-12 floor keeps the logarithm finite,
    // capping the tail near 27.6 times reactionTail.
    const double tail = -_figures.reactionTail * std::log(std::max(1.0 - _random.Uniform(), 1e-12));
    return std::clamp(normal + tail, _figures.reactionMin, _figures.reactionMax);
}

double PlayerModel::DrawSightDelay() {
    return DrawReaction() + _deviceLatency;
}

void PlayerModel::DrawPress() {
    _sigmas = std::clamp(_random.Gaussian(), -_figures.maxSigmas, _figures.maxSigmas);
    _lapse = 0.0;
    if (_random.Uniform() < _figures.lapseChance) {
        const double size =
            _figures.lapseMin + (_figures.lapseMax - _figures.lapseMin) * _random.Uniform();
        _lapse = _random.Uniform() < 0.5 ? -size : size;
    }
}

float PlayerModel::PressError(float closing, float targetSpeed, float foresight) const {
    const double speed = std::fabs(closing);
    const double timing = (_figures.timingFloor + _figures.timingPerSpeed * speed) * speed;
    const double jitter = _figures.latencyJitter * speed;
    const double lead = _figures.speedJudge * std::fabs(targetSpeed) * foresight;
    // Independent errors add as squares; spotJudge is already a distance, so it counts even at
    // zero speed.
    const double spread = std::sqrt(timing * timing + jitter * jitter + lead * lead +
                                    _figures.spotJudge * _figures.spotJudge);
    return float(_sigmas * spread + _lapse * speed);
}

}  // namespace brimble::sim
