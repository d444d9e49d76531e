#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace brimble::engine {
class UIInput;
}

namespace brimble::engine::sdl {

/// Turns SDL's mouse and touch events into presses of the interface (UIInput), in screen
/// pixels. Each finger is its own pointer (ids from 0), so one thumb can hold a control while
/// the other taps; the mouse buttons use PointerEvent::MousePointerId. SDL also reports every
/// touch as a synthetic mouse event (`which == SDL_TOUCH_MOUSEID`): those are ignored, or each
/// tap would press twice.
class PointerRouter {
  public:
    /// Takes a press before the interface does (the advert over the game); returns true when
    /// it took it. Its release then goes to `up`, not to the interface.
    struct Interceptor {
        std::function<bool(Vec2 screen)> down;
        std::function<void(Vec2 screen)> up;
    };

    explicit PointerRouter(UIInput& input) : _input(input) {}

    /// The window's size in points and its drawing size in pixels (they differ on high-DPI
    /// screens); mouse positions come in points, finger positions as 0..1 of the window.
    void SetSizes(Vec2 windowPoints, Vec2 outputPixels);
    void SetInterceptor(Interceptor interceptor) { _interceptor = std::move(interceptor); }

    /// Handles a mouse or touch event; returns false for any other event.
    bool HandleEvent(const SDL_Event& event);
    /// Releases every pointer (the window lost focus or the game paused).
    void ReleaseAll();

    /// Pointer id of an SDL finger while it is down; -1 when unknown.
    int FingerPointer(SDL_TouchID touch, SDL_FingerID finger) const;

  private:
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID finger;
        int pointer;
    };
    Vec2 FromWindow(int x, int y) const;
    Vec2 FromFinger(float x, float y) const;
    void Down(int pointer, PointerButton button, Vec2 screen);
    void Up(int pointer, Vec2 screen);
    int AddFinger(SDL_TouchID touch, SDL_FingerID finger);

    UIInput& _input;
    Interceptor _interceptor;
    std::vector<Finger> _fingers;
    std::vector<int> _intercepted;  // pointers whose press the interceptor took
    Vec2 _scale{1.0f, 1.0f};
    Vec2 _output{1920.0f, 1080.0f};
};

}  // namespace brimble::engine::sdl
