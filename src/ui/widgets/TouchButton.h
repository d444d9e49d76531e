#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace brimble::ui {

/// A control that reports the moment it is pressed and the moment that press is released,
/// instead of a click (the boost, held down). Only a press of the primary pointer taken while
/// the control is active and interactable starts a touch, and every touch started ends: a
/// control hidden, disabled or made non-interactable while held reports the end at once.
class TouchButton : public engine::Selectable {
  public:
    engine::Event<>& OnTouchStart() { return _onTouchStart; }
    engine::Event<>& OnTouchEnd() { return _onTouchEnd; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

  private:
    void TouchStart();

    engine::Event<> _onTouchStart;
    engine::Event<> _onTouchEnd;
};

}  // namespace brimble::ui
