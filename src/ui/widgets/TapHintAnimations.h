#pragma once

#include <vector>

#include "ui/widgets/SkeletalGraphic.h"

namespace brimble::ui {

/// The tap hint's animation data: a hand (bone 0) tapping over a ring (bone 1) that ripples
/// out on each tap. Holds exactly the three animations the hint plays.
class TapHintAnimations {
  public:
    static constexpr int HandBone = 0;
    static constexpr int RingBone = 1;

    static std::vector<SkeletalGraphic::Animation> Build();
};

}  // namespace brimble::ui
