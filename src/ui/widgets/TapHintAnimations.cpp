#include "ui/widgets/TapHintAnimations.h"

#include "ui/widgets/TapHintController.h"

namespace brimble::ui {

std::vector<SkeletalGraphic::Animation> TapHintAnimations::Build() {
    using Key = SkeletalGraphic::Key;
    std::vector<SkeletalGraphic::Animation> animations;

    // The hand slides in from below right and fades in; the ring waits unseen.
    animations.push_back(
        {std::string(TapHintController::AppearAnimationName),
         0.35f,
         {{HandBone, {Key{0.0f, {70, -70}, 0.8f, 0.0f}, Key{0.35f, {}, 1.0f, 1.0f}}},
          {RingBone, {Key{0.0f, {}, 0.4f, 0.0f}}}}});

    // One tap a second: the hand presses down, and the ring ripples out and fades.
    animations.push_back({std::string(TapHintController::IdleAnimationName),
                          1.0f,
                          {{HandBone,
                            {Key{0.0f, {}, 1.0f, 1.0f}, Key{0.2f, {0, -14}, 0.9f, 1.0f},
                             Key{0.4f, {}, 1.0f, 1.0f}, Key{1.0f, {}, 1.0f, 1.0f}}},
                           {RingBone,
                            {Key{0.0f, {}, 0.4f, 0.0f}, Key{0.2f, {}, 0.6f, 0.9f},
                             Key{0.8f, {}, 1.3f, 0.0f}, Key{1.0f, {}, 1.3f, 0.0f}}}}});

    // Both fade away, the hand drifting back where it came from.
    animations.push_back(
        {std::string(TapHintController::DisappearAnimationName),
         0.3f,
         {{HandBone, {Key{0.0f, {}, 1.0f, 1.0f}, Key{0.3f, {40, -40}, 0.8f, 0.0f}}},
          {RingBone, {Key{0.0f, {}, 1.0f, 0.5f}, Key{0.3f, {}, 1.4f, 0.0f}}}}});
    return animations;
}

}  // namespace brimble::ui
