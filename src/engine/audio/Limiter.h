#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brimble::engine {

/// Keeps a mix of interleaved float samples (full scale 1.0) under full scale: a fixed gain
/// first, for headroom, then a look-ahead peak limiter. The mix is delayed by a couple of
/// milliseconds so that the gain can be eased down before a loud moment arrives rather than
/// snapped down on it (which would flatten the wave's tops like clipping), and it comes back
/// smoothly afterwards. Nothing it writes ever exceeds `Threshold()`, whatever it is given (a
/// sample that is not a number becomes silence).
class Limiter {
  public:
    /// `gain` is applied to everything; `threshold` (< 1) is the highest level written;
    /// `releaseSeconds` is how long the gain takes to come back after a loud moment;
    /// `lookAheadSeconds` is the delay the mix goes through.
    Limiter(int sampleRate, int channels, float gain, float threshold, float releaseSeconds,
            float lookAheadSeconds = 0.002f);

    /// Limits `samples` in place: `Channels()` interleaved samples to a frame, each frame
    /// coming out `LatencyFrames()` frames later than it went in (silence at first).
    void Process(std::span<float> samples);

    int Channels() const { return _channels; }
    int LatencyFrames() const { return _frames; }
    float Gain() const { return _gain; }
    float Threshold() const { return _threshold; }
    /// The current reduction: 1 while nothing is limited.
    float Reduction() const { return _reduction; }

  private:
    int _channels;
    int _frames;  // look-ahead, in frames
    float _gain;
    float _threshold;
    float _target;   // what the envelope aims under, a little below the threshold
    float _attack;   // fraction of the way down, per frame
    float _release;  // fraction of the way back up, per frame
    float _reduction = 1.0f;
    // The delayed frames in a ring.
    std::vector<float> _delay;
    std::size_t _at = 0;
    // The reductions the delayed frames and the frame coming in need, as the rising run of
    // those no later frame undercuts (a ring, oldest first): its first is the lowest of them
    // all, found without looking at every frame of the look-ahead each frame.
    struct Need {
        float reduction;
        std::uint64_t frame;
    };
    void Needs(float reduction);
    std::vector<Need> _needs;
    std::size_t _needsFirst = 0;
    std::size_t _needsCount = 0;
    std::uint64_t _frame = 0;
};

}  // namespace brimble::engine
