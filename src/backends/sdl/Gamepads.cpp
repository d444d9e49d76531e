/*
 * Keeps a list of open SDL game controllers in step with the added and removed events, and rumbles
 * them all together.
 */
#include "backends/sdl/Gamepads.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace brimble::engine::sdl {

Gamepads::~Gamepads() {
    for (SDL_GameController* pad : _pads) SDL_GameControllerClose(pad);
}

bool Gamepads::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            // Opening a pad that is already open returns the same pointer, so the search keeps one
            // entry per pad.
            if (std::find(_pads.begin(), _pads.end(), pad) == _pads.end()) {
                _pads.push_back(pad);
                const char* name = SDL_GameControllerName(pad);
                Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
            }
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Here `which` is an instance ID, while in the added event it is a device index, hence the
        // lookup through the joystick.
        std::erase_if(_pads, [&](SDL_GameController* pad) {
            SDL_Joystick* joystick = SDL_GameControllerGetJoystick(pad);
            if (SDL_JoystickInstanceID(joystick) != e.cdevice.which) return false;
            SDL_GameControllerClose(pad);
            return true;
        });
        return true;
    }
    return false;
}

bool Gamepads::Rumble(int milliseconds, int amplitude) {
    if (_pads.empty() || milliseconds <= 0) return false;
    // Scales 0..255 to the full 16 bits: 255 * 257 = 65535, and 128 gives 32896.
    const auto strength = Uint16(std::clamp(amplitude, 0, 255) * 257);
    for (SDL_GameController* pad : _pads)
        SDL_GameControllerRumble(pad, strength, strength, Uint32(milliseconds));
    return true;
}

}  // namespace brimble::engine::sdl
