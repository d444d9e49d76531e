#pragma once

#include "engine/core/Math.h"
#include "ui/fx/Flourish.h"

namespace brimble::ui {

/// Swells its placed object for a moment and lets it settle back: a counter that rose, a face
/// that was hit.
class Pop : public Flourish {
  public:
    static constexpr float Seconds = 0.22f;

    /// `swell`: how much bigger at its biggest (0.25: a quarter).
    explicit Pop(float swell = 0.25f) : Flourish(Seconds), _swell(swell) {}

  protected:
    void Capture(const engine::UIRect& rect) override;
    void Pose(engine::UIRect& rect, float done) override;
    void Restore(engine::UIRect& rect) override;

  private:
    float _swell;
    engine::Vec2 _rest;
};

}  // namespace brimble::ui
