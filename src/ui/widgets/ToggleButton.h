#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace brimble::engine {
class Graphic;
}

namespace brimble::ui {

/// An on/off switch on a push button's object: each click flips the state, raises
/// `OnValueChanged` and shows the graphic of the new state. The scene starts it with its
/// graphics already matching the state (nothing redraws them on creation).
class ToggleButton : public engine::Component {
  public:
    explicit ToggleButton(bool isOn = false) : _isOn(isOn) {}

    /// Shown while on / while off; either may be left unset.
    engine::Graphic* onGraphic = nullptr;
    engine::Graphic* offGraphic = nullptr;

    /// Raised with the new state when `SetIsOn` changes it (clicks included).
    engine::Event<bool>& OnValueChanged() { return _onValueChanged; }

    bool IsOn() const { return _isOn; }
    /// Changes the state, raises the event, then redraws; the same state does nothing.
    void SetIsOn(bool value);
    /// Changes the state and redraws without raising the event: shows a stored setting.
    void SetState(bool value);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void UpdateVisuals();
    void ToggleGraphic();

    engine::Event<bool> _onValueChanged;
    bool _isOn;
};

}  // namespace brimble::ui
