/*
 * Forwards the canvas's scale and coordinate conversions to the engine's UIScreen, so every canvas
 * shares one mapping. Awake registers the canvas there and OnDestroy takes it out; the flag
 * between them tells the other methods whether UIScreen knows this canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine {

namespace {
const UIScreen& ScreenOf(const Component& c) {
    return c.GetEngine().GetSystem<UIScreen>();
}
}  // namespace

float Canvas::Scale() const {
    return ScreenOf(*this).CanvasScale();
}

PixelRect Canvas::ScreenRect() const {
    return ScreenOf(*this).CanvasScreenRect();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return ScreenOf(*this).CanvasToScreen(canvasPoint);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return ScreenOf(*this).ScreenToCanvas(screenPoint);
}

PixelRect Canvas::CanvasRectToScreen(const PixelRect& canvasRect) const {
    return ScreenOf(*this).CanvasRectToScreen(canvasRect);
}

void Canvas::SetSortingOrder(int order) {
    if (order == _sortingOrder) return;
    _sortingOrder = order;
    // Before Awake the order is only stored, as the canvas is not in UIScreen's list yet.
    if (_registered) GetEngine().GetSystem<UIScreen>().SortCanvases();
}

Canvas* Canvas::Of(const SceneObject& object) {
    // Starts at the object itself, so a canvas's own object yields that canvas.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (auto* canvas = t->Object().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::Awake() {
    GetEngine().GetSystem<UIScreen>().Register(*this);
    _registered = true;
}

void Canvas::OnDestroy() {
    if (!_registered) return;
    // FindSystem's result is checked for null, so teardown copes with UIScreen being gone.
    if (auto* screen = GetEngine().FindSystem<UIScreen>()) screen->Unregister(*this);
    _registered = false;
}

}  // namespace brimble::engine
