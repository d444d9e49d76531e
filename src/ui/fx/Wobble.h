#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class UIRect;
}

namespace brimble::ui {

/// Shakes its placed object from side to side for a moment, dying away: a control saying
/// "not now". Only the picture moves; presses land on it as before.
class Wobble : public engine::Component {
  public:
    static constexpr float Seconds = 0.3f;
    /// The widest swing, in canvas pixels.
    static constexpr float Swing = 16.0f;

    /// Starts (or starts again) the shake.
    void Play();
    bool Playing() const { return _left > 0.0f; }

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Stop();

    engine::UIRect* _rect = nullptr;
    engine::Vec2 _rest;
    float _left = 0.0f;
};

}  // namespace brimble::ui
