/*
 * Routes pointers to interface controls. A press is hit-tested once and the control found is
 * remembered with the pointer, so the release reaches that same control wherever the pointer has
 * moved; the release is hit-tested again only to tell the control what lies under it. Press and
 * Hold drive controls from code through the same PointerDown and PointerUp path, using ids of
 * their own. State is updated before a control is called, because its handlers may call back into
 * this class.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine {

namespace {

// The nearest enabled control on `object` or above it, up to the canvas; null: none.
Selectable* HandlerOf(SceneObject& object, const Canvas& canvas) {
    // Takes the nearest control that is enabled, even one that is not interactable, so such a
    // control still absorbs the press. The canvas's own object is searched before the loop stops.
    for (Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        SceneObject& o = t->Object();
        for (const auto& c : o.Components())
            if (auto* s = dynamic_cast<Selectable*>(c.get());
                s && !s->IsDestroyed() && s->IsActiveAndEnabled())
                return s;
        if (&o == &canvas.Object()) break;
    }
    return nullptr;
}

// Walks in draw order, so the last thing under the point is the topmost.
class HitVisitor : public UIVisitor {
  public:
    explicit HitVisitor(Vec2 canvasPoint) : _point(canvasPoint) {}

    void Visit(SceneObject& object, const PixelRect& rect, const Canvas& canvas) override {
        if (!rect.Contains(_point)) return;
        for (const auto& c : object.Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* s = dynamic_cast<Selectable*>(c.get())) {
                // Each later hit replaces the earlier one. A raycast graphic with no control above
                // it sets the hit to null, which is how a panel blocks the controls beneath it.
                if (s->IsHittable()) _hit = s;
            } else if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                // A raycast graphic over a control hands the press down to its own control,
                // or swallows it.
                if (g->RaycastTarget() && g->IsShown()) _hit = HandlerOf(object, canvas);
            }
        }
    }
    Selectable* Hit() const { return _hit; }

  private:
    Vec2 _point;
    Selectable* _hit = nullptr;
};

}  // namespace

UIInput::UIInput(Engine& engine) : _engine(engine) {}

void UIInput::PointerDown(int pointerId, PointerButton button, Vec2 screen) {
    // An id that is still down gets its missing release first, at its last known position, so
    // there is never more than one entry per id.
    for (std::size_t i = 0; i < _pointers.size(); ++i)
        if (_pointers[i].id == pointerId) {
            Release(i, _pointers[i].position);
            break;
        }
    Selectable* target = HitTest(screen);
    // Recorded even when nothing was hit, and before the control hears of it, so a handler already
    // finds the pointer down.
    _pointers.push_back({pointerId, button, screen, ComponentRef<Selectable>()});
    if (target != nullptr) _pointers.back().control = ComponentRef<Selectable>(*target);
    if (target == nullptr) return;
    PointerEvent event;
    event.pointerId = pointerId;
    event.button = button;
    event.primary = PointerEvent::IsPrimary(button);
    event.screenPosition = screen;
    event.underPointer = target;
    target->OnPointerDown(event);
}

void UIInput::PointerMove(int pointerId, Vec2 screen) {
    if (Pointer* p = FindPointer(pointerId)) p->position = screen;
}

void UIInput::PointerUp(int pointerId, Vec2 screen) {
    for (std::size_t i = 0; i < _pointers.size(); ++i)
        if (_pointers[i].id == pointerId) {
            Release(i, screen);
            return;
        }
}

void UIInput::ReleaseAll() {
    // Handlers may press again; release only what was down when asked.
    for (std::size_t n = _pointers.size(); n > 0 && !_pointers.empty(); --n)
        Release(_pointers.size() - 1, _pointers.back().position);
}

void UIInput::Release(std::size_t index, Vec2 screen) {
    // Copied and removed before the control is called: a handler that presses or releases changes
    // the vector, and this pointer must not be released twice.
    const Pointer pointer = _pointers[index];
    _pointers.erase(_pointers.begin() + std::ptrdiff_t(index));
    // A hold started by Hold ends here too, whichever path releases its pointer.
    std::erase_if(_held, [&](const HeldControl& h) { return h.pointerId == pointer.id; });
    Selectable* control = pointer.control.Get();
    // The control may have been destroyed while the pointer was down.
    if (control == nullptr) return;
    PointerEvent event;
    event.pointerId = pointer.id;
    event.button = pointer.button;
    event.primary = PointerEvent::IsPrimary(pointer.button);
    event.screenPosition = screen;
    event.underPointer = HitTest(screen);
    control->OnPointerUp(event);
}

bool UIInput::Press(Button& button) {
    const Vec2 center = CenterOf(button);
    // Refuses when something else covers the button's centre, as a real pointer there would not
    // reach it.
    if (HitTest(center) != &button) return false;
    // Landing on the button is not enough: one that is not interactable takes the press without
    // clicking, so the count decides the result.
    const std::uint64_t before = button.ClickCount();
    const int id = NextHelperId();
    PointerDown(id, PointerButton::Left, center);
    PointerUp(id, center);
    // A click handler destroys at the end of the frame at the earliest: the button still exists.
    return button.ClickCount() > before;
}

bool UIInput::Hold(Selectable& control, bool down) {
    auto held = std::find_if(_held.begin(), _held.end(),
                             [&](const HeldControl& h) { return h.control.Is(control); });
    if (down) {
        // Already held: reports success without a second press.
        if (held != _held.end()) return true;
        const Vec2 center = CenterOf(control);
        if (HitTest(center) != &control) return false;
        const int id = NextHelperId();
        // Stored before the press, so that a handler releasing this pointer at once also clears
        // the hold.
        _held.push_back({ComponentRef<Selectable>(control), id});
        PointerDown(id, PointerButton::Left, center);
        return true;
    }
    if (held == _held.end()) return false;
    const int id = held->pointerId;
    _held.erase(held);
    // Lets go at the control's centre, so a Button that is still topmost there counts a click.
    PointerUp(id, CenterOf(control));
    return true;
}

Selectable* UIInput::HitTest(Vec2 screen) const {
    const UIScreen& ui = _engine.GetSystem<UIScreen>();
    HitVisitor visitor(ui.ScreenToCanvas(screen));
    ui.Walk(visitor);
    return visitor.Hit();
}

// Null both for an unknown id and for a pointer that landed on no control.
Selectable* UIInput::PressedControl(int pointerId) const {
    for (const Pointer& p : _pointers)
        if (p.id == pointerId) return p.control.Get();
    return nullptr;
}

Selectable* UIInput::Find(std::string_view objectName) const {
    SceneObject* object = _engine.FindObject(objectName);
    return object ? object->GetComponent<Selectable>() : nullptr;
}

bool UIInput::IsVisible(const Selectable& control) const {
    if (!control.IsHittable()) return false;
    bool underCanvas = false;
    for (const Transform* t = &control.GetTransform(); t != nullptr; t = t->Parent())
        if (const auto* canvas = t->Object().GetComponent<Canvas>()) {
            // One disabled canvas anywhere above hides the control, so the search goes on past the
            // nearest canvas to the root.
            if (!canvas->Enabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

bool UIInput::CanPress(const Selectable& control) const {
    // Only the centre is tested: a control covered there fails even if its edges are free.
    return IsVisible(control) && control.Interactable() && HitTest(CenterOf(control)) == &control;
}

UIInput::Pointer* UIInput::FindPointer(int id) {
    for (Pointer& p : _pointers)
        if (p.id == id) return &p;
    return nullptr;
}

int UIInput::NextHelperId() {
    // Counts downwards, away from the touch ids, which are zero or more.
    return _nextHelperId--;
}

Vec2 UIInput::CenterOf(const Selectable& control) {
    return control.ScreenRect().Center();
}

}  // namespace brimble::engine
