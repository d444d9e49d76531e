#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvent.h"

namespace brimble::engine {

class Button;
class Selectable;

/// Routes pointer presses and releases to the interface (`engine.GetSystem<UIInput>()`).
/// The window backend calls PointerDown / Move / Up with screen pixels; keyboard shortcuts,
/// the gamepad and the bot use `Press` and `Hold`, which go through the same routing.
///
/// Routing: a press goes to the topmost control under the point: canvases in draw order,
/// later siblings over earlier, children over parents; inactive objects, disabled components
/// and hidden canvases are skipped. A raycast image (see Graphic) on top hands the press to
/// the nearest enabled Selectable on its object or its ancestors, or swallows it. A release
/// goes to the control that took that pointer's press, even when the pointer left it; a
/// control destroyed while pressed gets no release. Any number of pointers may be down at once.
/// Nothing here allocates once its buffers have grown.
class UIInput : public EngineSystem {
  public:
    explicit UIInput(Engine& engine);

    /// Pointer `pointerId` went down at `screen` (screen pixels, y down). A pointer that is
    /// already down is released first (the window lost its release).
    void PointerDown(int pointerId, PointerButton button, Vec2 screen);
    /// Pointer `pointerId` moved; only its position is kept (for a release without one).
    void PointerMove(int pointerId, Vec2 screen);
    /// Pointer `pointerId` went up at `screen`. An unknown pointer does nothing.
    void PointerUp(int pointerId, Vec2 screen);
    /// Releases every pointer where it last was (the window lost focus, the game paused).
    void ReleaseAll();

    /// A primary press and release at `button`'s screen centre, as a tap there would be. Only
    /// `button` may take it: hidden, covered or non-interactable, nothing happens. Returns
    /// whether the button clicked.
    bool Press(Button& button);
    /// Holds (`down` true) or releases a primary press at `control`'s screen centre, for the
    /// keys and gamepad buttons that are held. Holding twice does nothing more. Returns whether
    /// `control` took the press (down), or whether a hold was released (up).
    bool Hold(Selectable& control, bool down);

    /// The control a press at `screen` would go to, or null.
    Selectable* HitTest(Vec2 screen) const;
    /// The control holding `pointerId`'s press, or null.
    Selectable* PressedControl(int pointerId) const;
    int PointersDown() const { return int(_pointers.size()); }

    /// For the bot: the control on the first live object named `objectName`, or null.
    Selectable* Find(std::string_view objectName) const;
    template <class T>
    T* Find(std::string_view objectName) const {
        return dynamic_cast<T*>(Find(objectName));
    }
    /// Drawn: hittable, under an active and enabled canvas.
    bool IsVisible(const Selectable& control) const;
    /// A tap at its centre would reach it and it is interactable.
    bool CanPress(const Selectable& control) const;

  private:
    struct Pointer {
        int id;
        PointerButton button;
        Vec2 position;
        ComponentRef<Selectable> control;
    };
    struct HeldControl {
        ComponentRef<Selectable> control;
        int pointerId;
    };
    Pointer* FindPointer(int id);
    void Release(std::size_t index, Vec2 screen);
    int NextHelperId();
    static Vec2 CenterOf(const Selectable& control);

    Engine& _engine;
    std::vector<Pointer> _pointers;
    std::vector<HeldControl> _held;
    int _nextHelperId = kFirstHelperId;
    static constexpr int kFirstHelperId = -1000;
};

}  // namespace brimble::engine
