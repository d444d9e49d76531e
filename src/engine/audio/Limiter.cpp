#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace brimble::engine {

namespace {
// The envelope aims this much under the threshold: easing down leaves a sliver of the way
// to go when the peak arrives, and that sliver must still fit under the threshold.
constexpr float kMargin = 0.98f;
}  // namespace

Limiter::Limiter(int sampleRate, int channels, float gain, float threshold, float releaseSeconds,
                 float lookAheadSeconds)
    : _channels(std::max(1, channels)),
      _frames(std::max(1, int(std::lround(lookAheadSeconds * float(sampleRate))))),
      _gain(gain),
      _threshold(threshold),
      _target(threshold * kMargin),
      // Within the look-ahead the gain covers all but 0.1% of the way down.
      _attack(1.0f - std::exp(-6.9f / float(_frames))),
      _release(1.0f - std::exp(-1.0f / (std::max(1e-4f, releaseSeconds) * float(sampleRate)))),
      _delay(std::size_t(_frames) * std::size_t(_channels), 0.0f),
      _needs(std::size_t(_frames) + 1),
      // Before the first frame the look-ahead holds silence, which needs no reduction.
      _frame(std::uint64_t(_frames) + 1) {
    _needs[0] = {1.0f, _frame - 1};
    _needsCount = 1;
}

void Limiter::Needs(float reduction) {
    const std::size_t size = _needs.size();
    const auto at = [&](std::size_t i) -> Need& {
        const std::size_t ring = _needsFirst + i;
        return _needs[ring < size ? ring : ring - size];
    };
    // The oldest frame leaves the look-ahead as this one comes in.
    if (_needsCount > 0 && at(0).frame + size <= _frame) {
        _needsFirst = _needsFirst + 1 < size ? _needsFirst + 1 : 0;
        --_needsCount;
    }
    // A frame that needs as much reduction or more makes the earlier ones that need no more
    // irrelevant: they leave the look-ahead before it.
    while (_needsCount > 0 && at(_needsCount - 1).reduction >= reduction) --_needsCount;
    at(_needsCount++) = {reduction, _frame++};
}

void Limiter::Process(std::span<float> samples) {
    const auto channels = std::size_t(_channels);
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            float& s = samples[frame + c];
            s = std::isfinite(s) ? s * _gain : 0.0f;
            peak = std::max(peak, std::abs(s));
        }
        Needs(peak > _target ? _target / peak : 1.0f);
        // The quietest the gain must be for anything in the delay: the frame coming in, those
        // waiting and the one going out.
        const float lowest = _needs[_needsFirst].reduction;
        const float rate = lowest < _reduction ? _attack : _release;
        _reduction += (lowest - _reduction) * rate;
        // The same reduction for every channel of a frame keeps the stereo picture.
        float* delayed = &_delay[_at * channels];
        for (std::size_t c = 0; c < channels; ++c) {
            const float out = std::clamp(delayed[c] * _reduction, -_threshold, _threshold);
            delayed[c] = samples[frame + c];
            samples[frame + c] = out;
        }
        _at = _at + 1 < std::size_t(_frames) ? _at + 1 : 0;
    }
}

}  // namespace brimble::engine
