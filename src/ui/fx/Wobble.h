#pragma once

#include "engine/core/Math.h"
#include "ui/fx/Flourish.h"

namespace brimble::ui {

/// Shakes its placed object from side to side for a moment, dying away: a control saying
/// "not now".
class Wobble : public Flourish {
  public:
    static constexpr float Seconds = 0.3f;
    /// The widest swing, in canvas pixels.
    static constexpr float Swing = 16.0f;

    Wobble() : Flourish(Seconds) {}

  protected:
    void Capture(const engine::UIRect& rect) override;
    void Pose(engine::UIRect& rect, float done) override;
    void Restore(engine::UIRect& rect) override;

  private:
    engine::Vec2 _rest;
};

}  // namespace brimble::ui
