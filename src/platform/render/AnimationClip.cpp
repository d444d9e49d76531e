/*
 * Works out how long a clip lasts and whether it moves its renderer.
 */
#include "platform/render/AnimationClip.h"

namespace brimble::platform {

float AnimationClip::Length() const {
    if (duration > 0.0f) return duration;
    if (frames.empty() || frameRate <= 0.0f) return 0.0f;
    // 12 frames at 24 per second give 0.5 s.
    return float(frames.size()) / frameRate;
}

bool AnimationClip::HasMotion() const {
    return rise != 0.0f || fadeOut || bobAmplitude != 0.0f || pulseAmount != 0.0f;
}

}  // namespace brimble::platform
