/*
 * Keeps the list of pointers holding a control and derives its look from that list and the
 * interactable flag. Presses add a pointer id, releases remove it, and each change ends in
 * ApplyLook, which tints the target image. Losing interactability or being disabled goes through
 * ReleasePresses, which sends the holds out through the virtual OnPointerUp so that derived
 * controls end theirs too.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace brimble::engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    if (!interactable) ReleasePresses();
    ApplyLook();
}

Image* Selectable::TargetImage() const {
    // Once a target was set there is no fallback: a null or vanished target means no image, even
    // if this object has one.
    return _targetSet ? _targetImage.Get() : Object().GetComponent<Image>();
}

void Selectable::SetTargetImage(Image* image) {
    // The old image goes back to white, or it would keep a pressed or disabled tint that nothing
    // updates any more.
    if (Image* old = TargetImage(); old && old != image) old->SetStateTint(Color::White());
    _targetImage = image ? ComponentRef<Image>(*image) : ComponentRef<Image>();
    _targetSet = true;
    ApplyLook();
}

void Selectable::SetColors(const SelectableColors& colors) {
    _colors = colors;
    ApplyLook();
}

bool Selectable::IsPressedBy(int pointerId) const {
    return std::find(_pressedBy.begin(), _pressedBy.end(), pointerId) != _pressedBy.end();
}

bool Selectable::IsHittable() const {
    const Image* target = TargetImage();
    return IsActiveAndEnabled() && (target == nullptr || target->IsShown());
}

PixelRect Selectable::ScreenRect() const {
    return UIRect::ScreenRectOf(Object());
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!event.primary || !IsActiveAndEnabled()) return;
    if (!_interactable) {
        _onRefusedPress.Raise();
        return;
    }
    // Each id is held once, so a single release is enough to end it.
    if (!IsPressedBy(event.pointerId)) _pressedBy.push_back(event.pointerId);
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    std::erase(_pressedBy, event.pointerId);
    ApplyLook();
}

// The default target may have been added after the control.
void Selectable::Start() {
    ApplyLook();
}

void Selectable::OnEnable() {
    ApplyLook();
}

void Selectable::OnDisable() {
    ReleasePresses();
    ApplyLook();
}

void Selectable::ApplyLook() {
    Image* target = TargetImage();
    if (target == nullptr) return;
    target->SetStateTint(!_interactable ? _colors.disabled
                         : IsPressed()  ? _colors.pressed
                                        : _colors.normal);
}

void Selectable::ReleasePresses() {
    // A copy: the releases' handlers may press again.
    const std::vector<int> held = _pressedBy;
    for (int pointerId : held) {
        // An earlier release's handler may already have ended this press.
        if (!IsPressedBy(pointerId)) continue;
        PointerEvent event;
        event.pointerId = pointerId;
        // With no control under the pointer, Button's over-itself test fails and no click is
        // raised.
        event.underPointer = nullptr;
        OnPointerUp(event);
        // Drops the id even if a handler pressed again with it during the release.
        std::erase(_pressedBy, pointerId);
    }
    ApplyLook();
}

}  // namespace brimble::engine
