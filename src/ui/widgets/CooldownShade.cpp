/*
 * Stores the share left clamped to 0..1 and turns it into the shade's size; Awake applies a share
 * set before the image and rect were found.
 */
#include "ui/widgets/CooldownShade.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace brimble::ui {

void CooldownShade::Awake() {
    _image = Object().GetComponent<engine::Image>();
    _rect = Object().GetComponent<engine::UIRect>();
    assert(_image && _rect && "a cooldown shade sits on a placed image");
    SetFraction(_fraction);
}

void CooldownShade::SetFraction(float fraction) {
    _fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!_image) return;
    _image->SetEnabled(_fraction > 0.0f);
    // A share of 0.5 halves both sides, leaving a quarter of the area.
    if (_fraction > 0.0f) _rect->SetSizeDelta(_fullSize * _fraction);
}

}  // namespace brimble::ui
