#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace brimble::ui {

/// A control that reports the moment it is pressed and the moment that press is released,
/// instead of a click (the boost, held down). Only a press of the primary pointer taken while
/// the control is active and interactable starts a touch, and every touch started ends: a
/// control hidden, disabled or made non-interactable while held reports the end at once.
class TouchButton : public platform::Selectable {
  public:
    platform::Event<>& OnTouchStart() { return _onTouchStart; }
    platform::Event<>& OnTouchEnd() { return _onTouchEnd; }

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;

  private:
    void TouchStart();

    platform::Event<> _onTouchStart;
    platform::Event<> _onTouchEnd;
};

}  // namespace brimble::ui
