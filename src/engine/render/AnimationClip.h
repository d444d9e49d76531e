#pragma once

#include <string>
#include <vector>

namespace brimble::engine {

/// One animation: a run of pictures at a frame rate, looping or played once, with optional
/// simple motion over the clip so effects need no code of their own. A record: fill the fields.
struct AnimationClip {
    /// Picture ids shown in turn; empty: the picture is left as it is.
    std::vector<std::string> frames;
    /// Frames per second.
    float frameRate = 12.0f;
    bool loop = true;
    /// Length in seconds; 0: frames / frameRate (a clip with no frames then lasts 0 s).
    float duration = 0.0f;

    /// Motion over the clip's length (for looping clips, over each cycle):
    /// rise: world units moved up from the start to the end;
    float rise = 0.0f;
    /// fade: alpha falls linearly from 1 to 0 when true;
    bool fadeOut = false;
    /// the share of the length (0..1, below 1) held at full alpha before the fade begins;
    float fadeStart = 0.0f;
    /// bob: an up-and-down offset of this amplitude (world units) and period (seconds);
    float bobAmplitude = 0.0f;
    float bobPeriod = 1.0f;
    /// pulse: the drawn size swings by this fraction (0.1 = +-10 %) with this period (seconds).
    float pulseAmount = 0.0f;
    float pulsePeriod = 1.0f;

    /// The clip's length in seconds.
    float Length() const {
        if (duration > 0.0f) return duration;
        if (frames.empty() || frameRate <= 0.0f) return 0.0f;
        return float(frames.size()) / frameRate;
    }
    /// Any motion at all (offset, alpha or scale).
    bool HasMotion() const;
};

}  // namespace brimble::engine
