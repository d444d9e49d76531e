/*
 * Finds its button in Awake and listens to it only while enabled.
 */
#include "ui/widgets/LinkButton.h"

#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"

namespace brimble::ui {

void LinkButton::Awake() {
    _button = Object().GetComponent<platform::Button>();
    assert(_button != nullptr && "a link sits on a push button's object");
}

void LinkButton::OnEnable() {
    _button->OnClick().Add([this] { OpenUrl(); }, this);
}

void LinkButton::OnDisable() {
    _button->OnClick().RemoveAll(this);
}

void LinkButton::OpenUrl() {
    // The address is read at click time, so changing `url` later takes effect without subscribing
    // again.
    if (!url.empty()) platform::Device::Instance().OpenUrl(url);
}

}  // namespace brimble::ui
