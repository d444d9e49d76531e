#pragma once

#include <SDL.h>

#include <vector>

namespace brimble::engine::sdl {

/// The game controllers plugged in: opened when SDL reports them, closed when they go. Needs
/// SDL's game-controller subsystem; without it there are simply no pads.
class Gamepads {
  public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Controller added / removed events; returns false for any other event.
    bool HandleEvent(const SDL_Event& event);
    int Count() const { return int(_pads.size()); }
    /// Rumbles every pad for `milliseconds` at `amplitude` (1..255); false when there is none.
    bool Rumble(int milliseconds, int amplitude);

  private:
    std::vector<SDL_GameController*> _pads;
};

}  // namespace brimble::engine::sdl
