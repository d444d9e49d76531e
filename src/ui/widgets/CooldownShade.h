#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class Image;
class UIRect;
}  // namespace brimble::engine

namespace brimble::ui {

/// A dark shade over a control that shrinks to nothing as a wait runs out, so a control that
/// is waiting reads as busy rather than off. Sits on an object with an Image and a UIRect; the
/// owner of the wait sets the share left each frame.
class CooldownShade : public engine::Component {
  public:
    /// `fullSize`: the shade's size (canvas pixels) while the whole wait is left.
    explicit CooldownShade(engine::Vec2 fullSize) : _fullSize(fullSize) {}

    /// The share of the wait left, 0..1 (clamped); at 0 the shade is not drawn.
    float Fraction() const { return _fraction; }
    void SetFraction(float fraction);

  protected:
    void Awake() override;

  private:
    engine::Vec2 _fullSize;
    float _fraction = 0.0f;
    engine::Image* _image = nullptr;
    engine::UIRect* _rect = nullptr;
};

}  // namespace brimble::ui
