#include "ui/widgets/TouchButton.h"

namespace brimble::ui {

void TouchButton::OnPointerDown(const platform::PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (event.primary) TouchStart();
}

void TouchButton::OnPointerUp(const platform::PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (event.primary) TouchEnd();
}

void TouchButton::TouchStart() {
    if (IsActiveAndEnabled() && Interactable()) _onTouchStart.Raise();
}

void TouchButton::TouchEnd() {
    if (IsActiveAndEnabled() && Interactable()) _onTouchEnd.Raise();
}

}  // namespace brimble::ui
