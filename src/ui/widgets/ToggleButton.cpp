/*
 * Keeps an on/off state and the two graphics that show it. A click runs ToggleGraphic, which goes
 * through SetIsOn and so raises the event, while SetState redraws quietly.
 */
#include "ui/widgets/ToggleButton.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui/shop/PropertySetter.h"

namespace brimble::ui {

void ToggleButton::Awake() {
    auto* button = Object().GetComponent<engine::Button>();
    assert(button != nullptr && "a toggle sits on a push button's object");
    button->OnClick().Add([this] { ToggleGraphic(); }, this);
}

void ToggleButton::OnDestroy() {
    if (auto* button = Object().GetComponent<engine::Button>()) button->OnClick().RemoveAll(this);
}

void ToggleButton::SetIsOn(bool value) {
    if (!PropertySetter::SetStruct(_isOn, value)) return;
    _onValueChanged.Raise(_isOn);
    // Reads _isOn afresh, so the graphics match the final state even when a listener has just
    // changed it again.
    UpdateVisuals();
}

void ToggleButton::SetState(bool value) {
    if (!PropertySetter::SetStruct(_isOn, value)) return;
    UpdateVisuals();
}

void ToggleButton::UpdateVisuals() {
    if (onGraphic != nullptr) onGraphic->Object().SetActive(_isOn);
    if (offGraphic != nullptr) offGraphic->Object().SetActive(!_isOn);
}

void ToggleButton::ToggleGraphic() {
    SetIsOn(!IsOn());
}

}  // namespace brimble::ui
