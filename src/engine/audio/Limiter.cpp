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
      _needed(std::size_t(_frames) + 1, 1.0f) {}

void Limiter::Process(std::span<float> samples) {
    const auto channels = std::size_t(_channels);
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) {
            float& s = samples[frame + c];
            s = std::isfinite(s) ? s * _gain : 0.0f;
            peak = std::max(peak, std::abs(s));
        }
        _needed[_needAt] = peak > _target ? _target / peak : 1.0f;
        _needAt = (_needAt + 1) % _needed.size();
        // The quietest the gain must be for anything in the delay: the frame coming in, those
        // waiting and the one going out.
        const float lowest = *std::min_element(_needed.begin(), _needed.end());
        const float rate = lowest < _reduction ? _attack : _release;
        _reduction += (lowest - _reduction) * rate;
        // The same reduction for every channel of a frame keeps the stereo picture.
        float* delayed = &_delay[_at * channels];
        for (std::size_t c = 0; c < channels; ++c) {
            const float out = std::clamp(delayed[c] * _reduction, -_threshold, _threshold);
            delayed[c] = samples[frame + c];
            samples[frame + c] = out;
        }
        _at = (_at + 1) % std::size_t(_frames);
    }
}

}  // namespace brimble::engine
