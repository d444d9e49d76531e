/*
 * Works out where an interface object lies by climbing to its outermost canvas and then resolving
 * one rectangle inside the next on the way back down. Resolve does the arithmetic for a single
 * step, while the static CanvasRectOf and ScreenRectOf serve objects with or without a UIRect.
 * Nothing is cached, so each query reflects the current anchors and parents and costs a walk up
 * the tree.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine {

namespace {

// The outermost canvas above (or on) `object`: the tree's root, which is the reference area.
const SceneObject* RootCanvasObject(const SceneObject& object) {
    const SceneObject* root = nullptr;
    // The climb goes on past the first canvas, so a nested canvas is overruled by the one further
    // out. Null means no canvas was found.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) root = &t->Object();
    return root;
}

// Recurses to the root first, then resolves downwards. With a null root no object matches, and the
// climb ends at the parentless object, measured against the reference area.
PixelRect RectBelow(const SceneObject& object, const SceneObject* root) {
    if (&object == root) return Canvas::ReferenceRect();
    const Transform* parent = object.GetTransform().Parent();
    const PixelRect parentRect =
        parent ? RectBelow(parent->Object(), root) : Canvas::ReferenceRect();
    const UIRect* rect = object.GetComponent<UIRect>();
    return rect ? rect->Resolve(parentRect) : parentRect;
}

}  // namespace

void UIRect::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    _anchorMin = anchor;
    _anchorMax = anchor;
    _anchoredPosition = position;
    _sizeDelta = size;
    _pivot = pivot;
}

void UIRect::Stretch(float inset) {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _pivot = {0.5f, 0.5f};
    _anchoredPosition = {0.0f, 0.0f};
    // The size is added to the full parent area, so the inset counts twice: inset 10 in a parent
    // 200 wide gives width 180, from 10 to 190.
    _sizeDelta = {-2.0f * inset, -2.0f * inset};
}

PixelRect UIRect::Resolve(const PixelRect& parent) const {
    const Vec2 areaMin{parent.x + parent.width * _anchorMin.x,
                       parent.y + parent.height * _anchorMin.y};
    const Vec2 areaMax{parent.x + parent.width * _anchorMax.x,
                       parent.y + parent.height * _anchorMax.y};
    const Vec2 area = areaMax - areaMin;
    const Vec2 size = area + _sizeDelta;
    // The default rectangle in a parent 400 wide has both anchors at 200, an area of 0 and size
    // 100, so its pivot is at 200 and its left edge at 150.
    const Vec2 pivotAt{areaMin.x + area.x * _pivot.x + _anchoredPosition.x,
                       areaMin.y + area.y * _pivot.y + _anchoredPosition.y};
    return {pivotAt.x - size.x * _pivot.x, pivotAt.y - size.y * _pivot.y, size.x, size.y};
}

PixelRect UIRect::CanvasRect() const {
    return CanvasRectOf(Object());
}

PixelRect UIRect::ScreenRect() const {
    return ScreenRectOf(Object());
}

PixelRect UIRect::CanvasRectOf(const SceneObject& object) {
    return RectBelow(object, RootCanvasObject(object));
}

PixelRect UIRect::ScreenRectOf(const SceneObject& object) {
    return object.GetEngine().GetSystem<UIScreen>().CanvasRectToScreen(CanvasRectOf(object));
}

}  // namespace brimble::engine
