#pragma once

#include "engine/core/Component.h"

namespace brimble::engine {
class UIRect;
}

namespace brimble::ui {

/// A short motion of a placed interface object that ends where it began (a pop, a wobble):
/// it only changes the picture, never where presses land for longer than it lasts. The rest
/// state is taken when the motion starts, so a layout that changed the object holds.
class Flourish : public engine::Component {
  public:
    /// Starts (or starts again) the motion.
    void Play();
    bool Playing() const { return _left > 0.0f; }

  protected:
    explicit Flourish(float seconds) : _seconds(seconds) {}

    void Awake() override;
    void OnDisable() override;
    void Update() override;

    /// Takes the rest state of `rect`.
    virtual void Capture(const engine::UIRect& rect) = 0;
    /// Poses `rect` at `done` (0..1) of the motion.
    virtual void Pose(engine::UIRect& rect, float done) = 0;
    /// Puts `rect` back at rest.
    virtual void Restore(engine::UIRect& rect) = 0;

  private:
    void Stop();

    float _seconds;
    engine::UIRect* _rect = nullptr;
    float _left = 0.0f;
};

}  // namespace brimble::ui
