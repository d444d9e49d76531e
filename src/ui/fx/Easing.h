#pragma once

#include <algorithm>

namespace brimble::ui::easing {

/// `t` held to 0..1: the share of a motion done.
inline float Progress(float elapsed, float start, float length) {
    return length > 0.0f ? std::clamp((elapsed - start) / length, 0.0f, 1.0f) : 1.0f;
}

/// Slows into its end.
inline float Out(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

/// Overshoots its end a little and settles back: a pop.
inline float OutBack(float t) {
    constexpr float kOvershoot = 1.9f;
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

/// Up to 1 and back to 0 over the motion: a bump.
inline float Bump(float t) {
    return 4.0f * t * (1.0f - t);
}

}  // namespace brimble::ui::easing
