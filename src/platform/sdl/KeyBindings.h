#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace brimble::platform {
class UIInput;
}

namespace brimble::platform::sdl {

/// What a key or a gamepad button asks for.
enum class InputAction {
    Drop,       // Space, pad A: the game screen's drop button; in the lobby, start
    TurnLeft,   // Left arrow, pad left: turn, when the bird faces right
    TurnRight,  // Right arrow, pad right: turn, when the bird faces left
    Turn,       // pad X: turn whichever way the bird faces
    Boost,      // Shift, pad right trigger: held
    Back,       // Esc, pad B: the visible screen's close or back button
    Confirm,    // Enter, pad Start: the visible screen's main button
};

/// Keys and gamepad buttons press the same on-screen controls a finger would, found by their
/// object names, through UIInput::Press and Hold: a control that is hidden, covered or not
/// interactable is not pressed from the keyboard either. Each action has a list of control
/// names; the first one that is on screen is the one pressed (if it cannot take the press,
/// nothing happens: the action does not fall through to the next).
class KeyBindings {
  public:
    /// The direction the bird faces (+1 right, -1 left), when there is a bird.
    using FacingProvider = std::function<std::optional<int>()>;

    explicit KeyBindings(UIInput& input) : _input(input) {}

    static std::optional<InputAction> ForKey(SDL_Keycode key);
    static std::optional<InputAction> ForPadButton(SDL_GameControllerButton button);
    /// The control names `action` presses, in order of preference.
    static std::span<const std::string_view> ControlsFor(InputAction action);

    void SetFacingProvider(FacingProvider provider) { _facing = std::move(provider); }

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
    FacingProvider _facing;
    unsigned _boostSources = 0;
    bool _triggerHeld = false;
};

}  // namespace brimble::platform::sdl
