#include "ui/widgets/TouchButton.h"

namespace brimble::ui {

void TouchButton::OnPointerDown(const engine::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.primary) TouchStart();
}

void TouchButton::OnPointerUp(const engine::PointerEvent& event) {
    // The base took only primary presses while active and interactable: those started a touch.
    const bool touching = IsPressedBy(event.pointerId);
    Selectable::OnPointerUp(event);
    if (touching) _onTouchEnd.Raise();
}

void TouchButton::TouchStart() {
    if (IsActiveAndEnabled() && Interactable()) _onTouchStart.Raise();
}

}  // namespace brimble::ui
