/*
 * Fills in a clip's picture names, rate and looping; duration, rise and fade keep AnimationClip's
 * defaults, and a caller that needs others sets them on the returned clip.
 */
#pragma once

#include <string>

#include "engine/render/AnimationClip.h"

namespace brimble::scene {

/// Frame-by-frame animations over numbered pictures: "<prefix>0" .. "<prefix><count - 1>".
class FrameAnimation {
  public:
    static engine::AnimationClip Numbered(const std::string& prefix, int count, float frameRate,
                                          bool loop = true) {
        engine::AnimationClip clip;
        for (int i = 0; i < count; ++i) clip.frames.push_back(prefix + std::to_string(i));
        clip.frameRate = frameRate;
        clip.loop = loop;
        return clip;
    }
};

}  // namespace brimble::scene
