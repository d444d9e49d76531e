#pragma once

#include "engine/core/Component.h"

namespace brimble::engine {
class Button;
}

namespace brimble::ui {

/// The click of a push button: sits on the button's object and plays the sound manager's
/// click (under the player's sound switch) each time the button is clicked. It listens from
/// its creation on, ahead of the screens' handlers, so that a click that closes its screen
/// still sounds. Switching the component off silences it.
class ClickSound : public engine::Component {
  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Button* _button = nullptr;
};

}  // namespace brimble::ui
