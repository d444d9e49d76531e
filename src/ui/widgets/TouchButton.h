#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace brimble::ui {

/// A control that reports the moment it is pressed and the moment that press is released,
/// instead of a click (the boost, held down). Only the primary pointer counts, and only
/// while the control is active and interactable: a control hidden or disabled while held
/// never reports the release.
class TouchButton : public platform::Selectable {
  public:
    platform::Event<>& OnTouchStart() { return _onTouchStart; }
    platform::Event<>& OnTouchEnd() { return _onTouchEnd; }

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;

  private:
    void TouchStart();
    void TouchEnd();

    platform::Event<> _onTouchStart;
    platform::Event<> _onTouchEnd;
};

}  // namespace brimble::ui
