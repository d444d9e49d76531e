#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "ui/widgets/SkeletalGraphic.h"

namespace brimble::ui {

/// The animated "tap here" hint of a new player's first level: it appears, taps on a loop
/// until hidden, then plays its disappearance and switches itself off. Every animation step
/// first checks the graphic; only the final switch-off is unconditional.
class TapHintController : public engine::Component {
  public:
    static constexpr std::string_view AppearAnimationName = "tap_appear";
    static constexpr std::string_view IdleAnimationName = "tap_idle";
    // The name is the animation data's own spelling.
    static constexpr std::string_view DisappearAnimationName = "tap_dissapear";

    /// `hintGraphic` may be null (then the hint only switches on and off).
    explicit TapHintController(SkeletalGraphic* hintGraphic) : _hintGraphic(hintGraphic) {}

    /// Switches the hint on; the appear animation starts one frame later.
    void Show();
    /// Plays the disappear animation, after which the hint switches off.
    void Hide();

  private:
    engine::Task ShowAnimation();
    void AppearAnimationCompleteHandler(const SkeletalGraphic::TrackEntry& entry);
    void DisappearAnimationCompleteHandler(const SkeletalGraphic::TrackEntry& entry);
    bool HintValid() const { return _hintGraphic != nullptr && _hintGraphic->IsValid(); }

    using Token = engine::Event<const SkeletalGraphic::TrackEntry&>::Token;
    SkeletalGraphic* _hintGraphic;
    Token _appearToken = 0;
    Token _disappearToken = 0;
};

}  // namespace brimble::ui
