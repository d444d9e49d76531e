/*
 * Maps between canvas pixels (y up) and screen pixels (y down), and walks the live canvases in
 * draw order. All the mappings derive from the screen size through one uniform scale, so they
 * agree with each other after a resize. The canvas list is kept sorted on insertion and must be
 * sorted again when a canvas changes its order. Walk relies on that sorting and hands each visitor
 * an object together with its resolved rectangle.
 */
#include "engine/ui/UIScreen.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace brimble::engine {

UIScreen::UIScreen(Engine& engine) : _engine(engine) {}

void UIScreen::SetScreenSize(Vec2 pixels) {
    _screenSize = {std::max(pixels.x, 0.0f), std::max(pixels.y, 0.0f)};
}

float UIScreen::CanvasScale() const {
    // The smaller ratio wins, so the whole reference area fits without distortion. A screen twice
    // the reference width but only its height gives scale 1.
    return std::min(_screenSize.x / Canvas::kReferenceWidth,
                    _screenSize.y / Canvas::kReferenceHeight);
}

PixelRect UIScreen::CanvasScreenRect() const {
    const float s = CanvasScale();
    const float w = Canvas::kReferenceWidth * s;
    const float h = Canvas::kReferenceHeight * s;
    // The space left over on the longer axis is split evenly, which centres the area.
    return {(_screenSize.x - w) * 0.5f, (_screenSize.y - h) * 0.5f, w, h};
}

Vec2 UIScreen::CanvasToScreen(Vec2 p) const {
    const float s = CanvasScale();
    const PixelRect area = CanvasScreenRect();
    // Subtracting from the reference height flips the y axis: the canvas top lands on the area's
    // upper edge.
    return {area.x + p.x * s, area.y + (Canvas::kReferenceHeight - p.y) * s};
}

Vec2 UIScreen::ScreenToCanvas(Vec2 p) const {
    const float s = CanvasScale();
    // Avoids dividing by a zero scale. Comparisons with NaN are false, so a bounds test on the
    // result finds no hit.
    if (!(s > 0.0f)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    const PixelRect area = CanvasScreenRect();
    return {(p.x - area.x) / s, Canvas::kReferenceHeight - (p.y - area.y) / s};
}

PixelRect UIScreen::CanvasRectToScreen(const PixelRect& r) const {
    const float s = CanvasScale();
    // The canvas rectangle's top-left corner becomes the screen rectangle's minimum.
    const Vec2 topLeft = CanvasToScreen(Vec2{r.x, r.y + r.height});
    return {topLeft.x, topLeft.y, r.width * s, r.height * s};
}

void UIScreen::Register(Canvas& canvas) {
    // Registering twice keeps the first entry, so a canvas is not walked twice.
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) != _canvases.end()) return;
    // After every canvas of a lower or equal order: creation order breaks ties.
    auto at =
        std::upper_bound(_canvases.begin(), _canvases.end(), canvas.SortingOrder(),
                         [](int order, const Canvas* c) { return order < c->SortingOrder(); });
    _canvases.insert(at, &canvas);
}

void UIScreen::Unregister(Canvas& canvas) {
    // The list holds plain pointers that Walk and the sorts dereference, so a canvas must be
    // removed before it is destroyed. One that isn't listed changes nothing.
    std::erase(_canvases, &canvas);
}

void UIScreen::SortCanvases() {
    // Stable, so canvases of equal order keep their places relative to each other.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
}

void UIScreen::Walk(UIVisitor& visitor) const {
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        Canvas& canvas = *_canvases[i];
        if (!canvas.IsActiveAndEnabled()) continue;
        SceneObject& root = canvas.Object();
        // A canvas inside another is drawn as part of the outer tree.
        if (Transform* parent = root.GetTransform().Parent();
            parent && Canvas::Of(parent->Object()))
            continue;
        // A root canvas takes the reference area even if its object carries a UIRect.
        const PixelRect area = Canvas::ReferenceRect();
        visitor.Visit(root, area, canvas);
        const auto& children = root.GetTransform().Children();
        for (std::size_t c = 0; c < children.size(); ++c)
            WalkObject(children[c]->Object(), area, canvas, visitor);
    }
}

void UIScreen::WalkObject(SceneObject& object, const PixelRect& parentRect, const Canvas& canvas,
                          UIVisitor& visitor) const {
    if (!object.ActiveInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree, not just itself. An enabled one is laid
    // out like an ordinary object, and the visitor still receives the outer root as the canvas.
    if (auto* inner = object.GetComponent<Canvas>(); inner && !inner->Enabled()) return;
    const UIRect* rect = object.GetComponent<UIRect>();
    // Passing the resolved rectangle down means each object is resolved once per walk, with no
    // climb back to the root.
    const PixelRect own = rect ? rect->Resolve(parentRect) : parentRect;
    visitor.Visit(object, own, canvas);
    const auto& children = object.GetTransform().Children();
    for (std::size_t c = 0; c < children.size(); ++c)
        WalkObject(children[c]->Object(), own, canvas, visitor);
}

}  // namespace brimble::engine
