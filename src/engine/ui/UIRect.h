#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine {

/// A rectangle anchored in its parent's rectangle, in canvas pixels (y up), the way game
/// developers know it:
///   - `AnchorMin` / `AnchorMax` (0..1 of the parent rectangle) give the anchor area; equal
///     anchors pin a point, different ones stretch with the parent;
///   - the rectangle's size is the anchor area's size plus `SizeDelta`;
///   - the point `Pivot` (0..1 of the rectangle itself) sits at the anchor area's point
///     `Pivot` plus `AnchoredPosition`.
/// The default is a 100 x 100 rectangle centred in its parent. An object under a canvas without
/// a UIRect fills its parent's rectangle; the canvas object itself is the reference area.
class UIRect : public Component {
  public:
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { _anchorMin = anchor; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { _anchorMax = anchor; }
    /// Sets both anchors at once.
    void SetAnchors(Vec2 min, Vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }

    /// The convenient forms: a fixed `size` whose pivot sits `position` away from the anchor
    /// point `anchor` (anchors equal), or stretched over the parent with `inset` pixels kept
    /// free on every side.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    void Stretch(float inset = 0.0f);

    /// This rectangle given its parent's rectangle (both in canvas pixels).
    PixelRect Resolve(const PixelRect& parentRect) const;
    /// This object's rectangle in canvas pixels / in screen pixels (walks up to the canvas).
    PixelRect CanvasRect() const;
    PixelRect ScreenRect() const;

    /// The rectangle of any object under a canvas, with or without a UIRect, in canvas or
    /// screen pixels. An object under no canvas measures against the reference area.
    static PixelRect CanvasRectOf(const SceneObject& object);
    static PixelRect ScreenRectOf(const SceneObject& object);

  private:
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0.0f, 0.0f};
    Vec2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace brimble::engine
