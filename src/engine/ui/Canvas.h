#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine {

/// The root of a user-interface tree. Everything below it is laid out in canvas pixels on a
/// reference area of `kReferenceWidth` x `kReferenceHeight` (y up, origin bottom-left), which
/// is scaled to fit the screen (scale = min(w / 1920, h / 1080)) and centred; the bands left
/// over are the window backend's to fill. Several canvases may live at once; they are drawn
/// in ascending `SortingOrder` (ties: creation order), and the last drawn is the first to take
/// a press. A canvas below another canvas is just part of the outer one's tree.
/// Disabling the component hides (and stops input to) the whole tree.
class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    /// The whole reference area in canvas pixels: (0, 0, 1920, 1080).
    static constexpr PixelRect ReferenceRect() {
        return {0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
    }

    /// Screen pixels per canvas pixel, from the screen size of UIScreen.
    float Scale() const;
    /// Where the reference area lies on the screen, in screen pixels.
    PixelRect ScreenRect() const;
    /// Canvas pixels (y up) to screen pixels (y down), and back.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    PixelRect CanvasRectToScreen(const PixelRect& canvasRect) const;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// The nearest Canvas on `object` or its ancestors, or null when it is not interface.
    static Canvas* Of(const SceneObject& object);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int _sortingOrder = 0;
    bool _registered = false;
};

}  // namespace brimble::engine
