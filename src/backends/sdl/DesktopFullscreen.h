#pragma once

#include <SDL.h>

namespace brimble::engine::sdl {

/// F11's full screen for one window. Where a window manager carries it out, SDL's desktop full
/// screen. Under X with no window manager nobody would: SDL would then report the screen's size
/// while the window stays as it was, so the game would draw and map the pointer for a screen
/// it does not have. There the window itself is made borderless and as large as its display,
/// which X does at once, and put back as it was on the next toggle.
class DesktopFullscreen {
  public:
    /// Switches `window` between windowed and full screen. The window's new size arrives as
    /// SDL's window-size events (and SDL_GetWindowSize) once it has really changed.
    void Toggle(SDL_Window* window);
    /// Whether `window` is full screen, by either way.
    bool IsOn(SDL_Window* window) const;
    /// Whether `window` is on X with no window manager running (false off X).
    static bool WithoutWindowManager(SDL_Window* window);

  private:
    bool _byHand = false;
    SDL_Rect _windowed{};
};

}  // namespace brimble::engine::sdl
