/*
 * Turns the release of an accepted press over the button into one counted click.
 */
#include "engine/ui/Button.h"

namespace brimble::engine {

void Button::OnPointerUp(const PointerEvent& event) {
    // Read first: the base call drops the pointer from the held presses.
    const bool accepted = IsPressedBy(event.pointerId);
    Selectable::OnPointerUp(event);
    if (accepted && event.underPointer == this && IsActiveAndEnabled() && Interactable()) {
        ++_clicks;
        _onClick.Raise();
    }
}

}  // namespace brimble::engine
