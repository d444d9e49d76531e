#pragma once

#include <span>

namespace brimble::platform {

/// Keeps a mix of interleaved float samples (full scale 1.0) under full scale: a fixed gain
/// first, for headroom, then a peak limiter that turns the gain down at once on a frame that
/// would pass `Threshold()` and lets it come back smoothly. Nothing it writes ever exceeds the
/// threshold, whatever it is given (a sample that is not a number becomes silence).
class Limiter {
  public:
    /// `gain` is applied to everything; `threshold` (< 1) is the highest level written;
    /// `releaseSeconds` is how long the gain takes to come back after a loud moment.
    Limiter(int sampleRate, float gain, float threshold, float releaseSeconds);

    /// Limits `samples` in place, `channels` interleaved samples to a frame.
    void Process(std::span<float> samples, int channels);

    float Gain() const { return _gain; }
    float Threshold() const { return _threshold; }
    /// The current reduction: 1 while nothing is limited.
    float Reduction() const { return _reduction; }

  private:
    float _gain;
    float _threshold;
    float _release;  // fraction of the way back to no reduction, per frame
    float _reduction = 1.0f;
};

}  // namespace brimble::platform
