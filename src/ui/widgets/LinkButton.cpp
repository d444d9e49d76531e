/*
 * Ties the button's click to opening the address, subscribing on enable and unsubscribing on
 * disable, so a disabled link leaves no handler behind that captures its pointer.
 */
#include "ui/widgets/LinkButton.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"

namespace brimble::ui {

void LinkButton::Awake() {
    _button = Object().GetComponent<engine::Button>();
    assert(_button != nullptr && "a link sits on a push button's object");
}

void LinkButton::OnEnable() {
    _button->OnClick().Add([this] { OpenUrl(); }, this);
}

void LinkButton::OnDisable() {
    _button->OnClick().RemoveAll(this);
}

void LinkButton::OpenUrl() {
    if (!url.empty()) engine::Device::Instance().OpenUrl(url);
}

}  // namespace brimble::ui
