#pragma once

#include "engine/core/Math.h"

namespace brimble::engine {

class Selectable;

/// Which button made a pointer: a mouse button or a finger on a touch screen.
enum class PointerButton { Left, Right, Middle, Touch };

/// A pointer going down or up, as UIInput hands it to a control.
struct PointerEvent {
    /// Names one finger, one mouse button or one helper press for the length of its press.
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    /// The left mouse button or a touch; controls react to the primary pointer only.
    bool primary = true;
    /// Where the pointer is, in screen pixels (y down).
    Vec2 screenPosition;
    /// The control a press at this position goes to (null: none, or a panel swallows it).
    /// For a release, a control is released "over itself" when this is the control.
    const Selectable* underPointer = nullptr;

    static constexpr bool IsPrimary(PointerButton b) {
        return b == PointerButton::Left || b == PointerButton::Touch;
    }
    /// Pointer ids the window backend gives the mouse buttons (touches use finger ids >= 0).
    static constexpr int MousePointerId(PointerButton b) {
        return b == PointerButton::Left ? -1 : b == PointerButton::Right ? -2 : -3;
    }
};

}  // namespace brimble::engine
