#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {

/// What the interface draws (images and labels): a colour and whether it catches presses.
/// Drawn while its component is enabled and its object active under a visible canvas; a
/// disabled graphic still lets its children draw.
class Graphic : public Component {
  public:
    /// The graphic's own colour (an image's tint, a label's text colour).
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// A press on a raycast target goes to the nearest enabled Selectable on its object or
    /// its ancestors; with none there, the press is swallowed (a panel blocks what lies under
    /// it). Images are targets unless told otherwise; labels are not.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// The tint a Selectable applies to show its normal, pressed or disabled look; multiplied
    /// with the colour when drawn.
    Color StateTint() const { return _stateTint; }
    void SetStateTint(Color tint) { _stateTint = tint; }
    /// Colour times state tint, as drawn.
    Color DrawColor() const {
        return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
                _color.a * _stateTint.a};
    }

    /// Enabled and active in the hierarchy (whether a visible canvas holds it aside).
    bool IsShown() const { return IsActiveAndEnabled(); }

  protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

  private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
    bool _raycastTarget;
};

}  // namespace brimble::engine
