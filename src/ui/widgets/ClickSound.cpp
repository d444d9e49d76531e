/*
 * Hooks one handler to the button on its own object from Awake to OnDestroy; the handler checks
 * Enabled at each click, so muting needs no unhooking.
 */
#include "ui/widgets/ClickSound.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/fx/SoundManager.h"

namespace brimble::ui {

void ClickSound::Awake() {
    _button = Object().GetComponent<engine::Button>();
    assert(_button != nullptr && "a click sound sits on a push button");
    _button->OnClick().Add(
        [this] {
            if (Enabled()) SoundManager::Instance()->PlayClickFx();
        },
        this);
}

void ClickSound::OnDestroy() {
    _button->OnClick().RemoveAll(this);
}

}  // namespace brimble::ui
