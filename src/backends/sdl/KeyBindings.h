#pragma once

#include <SDL.h>

#include <optional>

#include "engine/backend/ControlBindings.h"

namespace brimble::engine {
class UIInput;
}

namespace brimble::engine::sdl {

/// Keys and gamepad buttons press the same on-screen controls a finger would, found by the
/// object names the game's ControlBindings give, through UIInput::Press and Hold: a control
/// that is hidden, covered or not interactable is not pressed from the keyboard either.
class KeyBindings {
  public:
    /// Presses through `input` (which must outlive this) the controls `controls` names.
    KeyBindings(UIInput& input, ControlBindings controls)
        : _input(input), _controls(std::move(controls)) {}

    /// Another table from the next key on; a held boost stays held.
    void SetControls(ControlBindings controls) { _controls = std::move(controls); }

    /// The action of an SDL key or pad button (see InputAction for the map).
    static std::optional<InputAction> ForKey(SDL_Keycode key);
    static std::optional<InputAction> ForPadButton(SDL_GameControllerButton button);

    /// Keyboard and game-controller events; returns false for any other event.
    bool HandleEvent(const SDL_Event& event);
    /// An action's key went down (`down`) or up. Returns whether a control took it.
    bool Act(InputAction action, bool down);
    /// Lets go of held actions (the window lost focus).
    void ReleaseAll();

  private:
    enum HoldSource : unsigned { kLeftShift = 1, kRightShift = 2, kTrigger = 4 };
    void SetBoostSource(unsigned source, bool held);
    bool PressFirst(InputAction action);

    UIInput& _input;
    ControlBindings _controls;
    unsigned _boostSources = 0;
    bool _triggerHeld = false;
};

}  // namespace brimble::engine::sdl
