/*
 * Sorts SDL events by type, converts their positions to output pixels and passes them on as
 * presses, moves and releases. Down settles who owns a press, the interceptor or the interface,
 * and Up looks that up so the release reaches the same one. A finger keeps its id in _fingers from
 * AddFinger until it lifts or ReleaseAll runs. Both conversions read what SetSizes stored, so it
 * has to be called again when the window or its drawing size changes.
 */
#include "backends/sdl/PointerRouter.h"

#include <algorithm>
#include <optional>

#include "engine/ui/UIInput.h"

namespace brimble::engine::sdl {

namespace {
std::optional<PointerButton> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}
}  // namespace

void PointerRouter::SetSizes(Vec2 windowPoints, Vec2 outputPixels) {
    _output = outputPixels;
    // A 960-point window drawn at 1920 pixels gives a scale of 2, so a mouse at x = 100 lands on
    // 200; a zero window size falls back to 1 instead of dividing by zero.
    _scale = {windowPoints.x > 0 ? outputPixels.x / windowPoints.x : 1.0f,
              windowPoints.y > 0 ? outputPixels.y / windowPoints.y : 1.0f};
}

Vec2 PointerRouter::FromWindow(int x, int y) const {
    return {float(x) * _scale.x, float(y) * _scale.y};
}

Vec2 PointerRouter::FromFinger(float x, float y) const {
    return {x * _output.x, y * _output.y};
}

bool PointerRouter::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const auto button = ButtonOf(e.button.button);
            if (!button) return true;
            const int id = PointerEvent::MousePointerId(*button);
            const Vec2 at = FromWindow(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                Down(id, *button, at);
            else
                Up(id, at);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            const Vec2 at = FromWindow(e.motion.x, e.motion.y);
            // A mouse move names no button, while each button is a pointer of its own, so all
            // three are moved and whichever is held follows.
            for (PointerButton b :
                 {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
                _input.PointerMove(PointerEvent::MousePointerId(b), at);
            return true;
        }
        case SDL_FINGERDOWN: {
            const int id = AddFinger(e.tfinger.touchId, e.tfinger.fingerId);
            Down(id, PointerButton::Touch, FromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION: {
            const int id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId);
            if (id >= 0) _input.PointerMove(id, FromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            const int id = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId);
            // Unknown once ReleaseAll has forgotten the finger: its late lift must not release
            // anything a second time.
            if (id < 0) return true;
            std::erase_if(_fingers, [id](const Finger& f) { return f.pointer == id; });
            Up(id, FromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        }
        default:
            return false;
    }
}

void PointerRouter::Down(int pointer, PointerButton button, Vec2 screen) {
    // Drops a mark left by a press whose release never came; otherwise this press, if the
    // interface gets it, would have its release sent to the interceptor.
    std::erase(_intercepted, pointer);
    if (_interceptor.down && PointerEvent::IsPrimary(button) && _interceptor.down(screen)) {
        _intercepted.push_back(pointer);
        return;
    }
    _input.PointerDown(pointer, button, screen);
}

void PointerRouter::Up(int pointer, Vec2 screen) {
    if (std::find(_intercepted.begin(), _intercepted.end(), pointer) != _intercepted.end()) {
        std::erase(_intercepted, pointer);
        if (_interceptor.up) _interceptor.up(screen);
        return;
    }
    _input.PointerUp(pointer, screen);
}

// Intercepted presses are forgotten without calling the interceptor's up.
void PointerRouter::ReleaseAll() {
    _fingers.clear();
    _intercepted.clear();
    _input.ReleaseAll();
}

int PointerRouter::FingerPointer(SDL_TouchID touch, SDL_FingerID finger) const {
    for (const Finger& f : _fingers)
        if (f.touch == touch && f.finger == finger) return f.pointer;
    return -1;
}

int PointerRouter::AddFinger(SDL_TouchID touch, SDL_FingerID finger) {
    if (int known = FingerPointer(touch, finger); known >= 0) return known;
    // The smallest free id: ids stay small however many taps a game sees.
    int id = 0;
    // With 0 and 1 down, lifting 0 lets the next finger take 0 while 1 keeps its id.
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [id](const Finger& f) { return f.pointer == id; }))
        ++id;
    _fingers.push_back({touch, finger, id});
    return id;
}

}  // namespace brimble::engine::sdl
