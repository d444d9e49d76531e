/*
 * Turns keyboard and gamepad events into presses of on-screen controls. HandleEvent looks up an
 * action and passes it to Act, which presses the first visible control named for it. Boost is the
 * one action that is held: SetBoostSource merges both shift keys and the right trigger into a
 * single press and a single release.
 */
#include "backends/sdl/KeyBindings.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"

namespace brimble::engine::sdl {

namespace {

constexpr int kTriggerOn = 16000;  // of 32767
constexpr int kTriggerOff = 8000;  // released a little below, so a shaky finger does not flicker

}  // namespace

// GameWindow also uses this table to spot Back while an advert shows. HandleEvent takes the shift
// keys before it gets here, because it must follow their release too.
std::optional<InputAction> KeyBindings::ForKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return InputAction::Drop;
        case SDLK_LEFT:
            return InputAction::TurnLeft;
        case SDLK_RIGHT:
            return InputAction::TurnRight;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return InputAction::Boost;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return InputAction::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return InputAction::Confirm;
        default:
            return std::nullopt;
    }
}

std::optional<InputAction> KeyBindings::ForPadButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return InputAction::Drop;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return InputAction::Back;
        case SDL_CONTROLLER_BUTTON_X:
            return InputAction::Turn;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return InputAction::TurnLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return InputAction::TurnRight;
        case SDL_CONTROLLER_BUTTON_START:
            return InputAction::Confirm;
        default:
            return std::nullopt;
    }
}

bool KeyBindings::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_LSHIFT || key == SDLK_RSHIFT) {
                SetBoostSource(key == SDLK_LSHIFT ? kLeftShift : kRightShift, down);
                return true;
            }
            // Keys without an action are still reported as handled.
            if (!down || e.key.repeat) return true;  // a held key presses once
            if (const auto action = ForKey(key)) Act(*action, true);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (const auto action =
                    ForPadButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                Act(*action, true);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                const int v = e.caxis.value;
                // Between the two thresholds the state stays as it was: 17000 holds, 12000 keeps
                // holding, 8000 lets go, and 12000 again does not hold.
                if (!_triggerHeld && v >= kTriggerOn)
                    _triggerHeld = true;
                else if (_triggerHeld && v <= kTriggerOff)
                    _triggerHeld = false;
                SetBoostSource(kTrigger, _triggerHeld);
            }
            return true;
        default:
            return false;
    }
}

// Each source owns one bit. Left shift and then the trigger give 1 and 5; letting go of shift
// leaves 4, so boost stays held until the trigger clears the last bit. Repeated key-downs set a
// bit already set and do nothing.
void KeyBindings::SetBoostSource(unsigned source, bool held) {
    const bool wasHeld = _boostSources != 0;
    _boostSources = held ? (_boostSources | source) : (_boostSources & ~source);
    const bool isHeld = _boostSources != 0;
    if (wasHeld != isHeld) Act(InputAction::Boost, isHeld);
}

bool KeyBindings::Act(InputAction action, bool down) {
    if (action == InputAction::Boost) {
        for (const std::string& name : _controls.ControlsFor(InputAction::Boost))
            if (Selectable* control = _input.Find(name)) {
                // A release goes to whatever holds the press, even a control now hidden.
                if (!down) return _input.Hold(*control, false);
                if (_input.IsVisible(*control)) return _input.Hold(*control, true);
            }
        return false;
    }
    if (!down) return false;
    if (action == InputAction::TurnLeft || action == InputAction::TurnRight) {
        const std::optional<int> facing = _controls.Facing();
        const int wanted = action == InputAction::TurnLeft ? -1 : 1;
        // Facing uses -1 for left and 1 for right. A turn to the side already faced presses
        // nothing; with no known facing the press goes ahead.
        if (facing && *facing == wanted) return false;
    }
    return PressFirst(action);
}

bool KeyBindings::PressFirst(InputAction action) {
    for (const std::string& name : _controls.ControlsFor(action)) {
        Selectable* control = _input.Find(name);
        if (control == nullptr || !_input.IsVisible(*control)) continue;
        auto* button = dynamic_cast<Button*>(control);
        // The first visible control decides: if it is no Button or refuses the press, later names
        // are not tried.
        return button != nullptr && _input.Press(*button);
    }
    return false;
}

void KeyBindings::ReleaseAll() {
    _triggerHeld = false;
    if (_boostSources != 0) {
        // Cleared first, so the key-up that arrives later finds nothing held and sends no second
        // release.
        _boostSources = 0;
        Act(InputAction::Boost, false);
    }
}

}  // namespace brimble::engine::sdl
