#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class UIRect;
}

namespace brimble::ui {

/// Each time its object is shown, the object's rectangle drops in from a little above its
/// place and settles with a small bounce: a screen that arrives rather than appears. It only
/// moves the picture; what it holds can be pressed throughout.
class DropIn : public engine::Component {
  public:
    static constexpr float Seconds = 0.4f;
    /// How far above its place it starts, in canvas pixels.
    static constexpr float Height = 90.0f;

    bool Moving() const { return _elapsed < Seconds; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Pose();

    engine::UIRect* _rect = nullptr;
    engine::Vec2 _rest;
    float _elapsed = Seconds;
};

}  // namespace brimble::ui
