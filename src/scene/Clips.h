/*
 * Builds a clip from picture names alone, without loading or checking a picture; a count of zero
 * or less gives a clip with no frames.
 */
#pragma once

#include <string>

#include "engine/render/AnimationClip.h"

namespace brimble::scene {

/// Animation clips over numbered pictures: "<prefix>0" .. "<prefix><count - 1>".
class Clips {
  public:
    static engine::AnimationClip Frames(const std::string& prefix, int count, float frameRate,
                                        bool loop = true) {
        engine::AnimationClip clip;
        for (int i = 0; i < count; ++i) clip.frames.push_back(prefix + std::to_string(i));
        clip.frameRate = frameRate;
        clip.loop = loop;
        return clip;
    }
};

}  // namespace brimble::scene
