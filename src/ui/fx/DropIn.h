#pragma once

#include "engine/core/Math.h"
#include "ui/fx/Flourish.h"

namespace brimble::ui {

/// Each time its object is shown, the object drops in from a little above its place and
/// settles with a small bounce: a screen that arrives rather than appears. What it holds can
/// be pressed throughout.
class DropIn : public Flourish {
  public:
    static constexpr float Seconds = 0.4f;
    /// How far above its place it starts, in canvas pixels.
    static constexpr float Height = 90.0f;

    DropIn() : Flourish(Seconds) {}

  protected:
    void OnEnable() override { Play(); }
    void Capture(const engine::UIRect& rect) override;
    void Pose(engine::UIRect& rect, float done) override;
    void Restore(engine::UIRect& rect) override;

  private:
    engine::Vec2 _rest;
};

}  // namespace brimble::ui
