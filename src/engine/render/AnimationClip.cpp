/*
 * Tells moving clips from still ones by amounts, ignoring periods.
 */
#include "engine/render/AnimationClip.h"

namespace brimble::engine {

bool AnimationClip::HasMotion() const {
    return rise != 0.0f || fadeOut || bobAmplitude != 0.0f || pulseAmount != 0.0f;
}

}  // namespace brimble::engine
