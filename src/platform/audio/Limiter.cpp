/*
 * Scales each frame by a fixed gain, then turns all its channels down together by a reduction that
 * carries over between Process calls.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace brimble::platform {

// The floor of 1e-4 s keeps a zero release time from dividing by zero.
Limiter::Limiter(int sampleRate, float gain, float threshold, float releaseSeconds)
    : _gain(gain),
      _threshold(threshold),
      _release(1.0f - std::exp(-1.0f / (std::max(1e-4f, releaseSeconds) * float(sampleRate)))) {}

void Limiter::Process(std::span<float> samples, int channels) {
    if (channels <= 0) return;
    const std::size_t step = std::size_t(channels);
    // A trailing partial frame is left untouched, without even the gain.
    for (std::size_t frame = 0; frame + step <= samples.size(); frame += step) {
        float peak = 0.0f;
        for (std::size_t c = 0; c < step; ++c) {
            float& s = samples[frame + c];
            s = std::isfinite(s) ? s * _gain : 0.0f;
            peak = std::max(peak, std::abs(s));
        }
        // The same reduction for every channel of a frame keeps the stereo picture.
        const float needed = peak > _threshold ? _threshold / peak : 1.0f;
        // With a threshold of 0.8, a peak of 1.6 halves the gain at once.
        if (needed < _reduction)
            _reduction = needed;
        else
            _reduction = std::min(needed, _reduction + (1.0f - _reduction) * _release);
        for (std::size_t c = 0; c < step; ++c) {
            float& s = samples[frame + c];
            // The clamp catches rounding just past the threshold.
            s = std::clamp(s * _reduction, -_threshold, _threshold);
        }
    }
}

}  // namespace brimble::platform
