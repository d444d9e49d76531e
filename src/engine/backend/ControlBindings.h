#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brimble::engine {

/// What a key or a gamepad button asks for. Each backend maps its own keys to these:
///   Drop      Space, pad A            TurnLeft / TurnRight   Left / Right arrow, pad left / right
///   Turn      pad X                   Boost                  Shift, pad right trigger (held)
///   Back      Esc, Android back, pad B or Back               Confirm   Enter, pad Start
enum class InputAction { Drop, TurnLeft, TurnRight, Turn, Boost, Back, Confirm };
inline constexpr std::size_t kInputActionCount = 7;

/// The game's table of which on-screen controls (by object name) each action presses, in order
/// of preference: the first one on screen is pressed, and if it cannot take the press nothing
/// happens (the action does not fall through to the next). The game builds it and hands it to
/// the backend; the backend knows no control names of its own. TurnLeft and TurnRight press
/// their controls only when `Facing` is not already that way; Boost holds its control while
/// the key is down instead of pressing it.
class ControlBindings {
  public:
    /// The way the player faces (+1 right, -1 left), or nothing when nobody is on screen.
    using FacingProvider = std::function<std::optional<int>()>;

    /// Appends `control` to the names `action` presses.
    ControlBindings& Bind(InputAction action, std::string control) {
        _controls[std::size_t(action)].push_back(std::move(control));
        return *this;
    }
    /// The control names `action` presses, in order of preference; empty when none.
    const std::vector<std::string>& ControlsFor(InputAction action) const {
        return _controls[std::size_t(action)];
    }
    /// Called on the main loop at each TurnLeft or TurnRight.
    ControlBindings& SetFacing(FacingProvider facing) {
        _facing = std::move(facing);
        return *this;
    }
    std::optional<int> Facing() const { return _facing ? _facing() : std::nullopt; }

  private:
    std::array<std::vector<std::string>, kInputActionCount> _controls;
    FacingProvider _facing;
};

}  // namespace brimble::engine
