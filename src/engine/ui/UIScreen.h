#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine {

class Canvas;

/// Receives the interface in draw order from `UIScreen::Walk`.
class UIVisitor {
  public:
    virtual ~UIVisitor() = default;
    /// Called for every active object of a visible canvas tree, parents before children,
    /// siblings in their order (the draw order). `canvasRect` is the object's rectangle in
    /// canvas pixels (see UIRect); `canvas` is the root of the tree being walked.
    virtual void Visit(SceneObject& object, const PixelRect& canvasRect, const Canvas& canvas) = 0;
};

/// The screen the interface is drawn on: its size in pixels and the live canvases. An engine
/// system (`engine.GetSystem<UIScreen>()`); canvases register themselves when they wake.
class UIScreen : public EngineSystem {
  public:
    explicit UIScreen(Engine& engine);

    /// Size of the drawable area in pixels. Set by the window backend whenever the window's
    /// output size changes (SDL_GetRendererOutputSize); headless it stays 1920 x 1080.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 pixels);

    /// Live top-level canvases in draw order (ascending sorting order, then creation order);
    /// disabled or inactive ones included.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    /// The mapping every canvas shares (see Canvas): screen pixels per canvas pixel, where the
    /// reference area lies on the screen, and points and rectangles from one space to the other.
    /// With an empty screen the scale is 0 and screen points map to NaN (they hit nothing).
    float CanvasScale() const;
    PixelRect CanvasScreenRect() const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    PixelRect CanvasRectToScreen(const PixelRect& canvasRect) const;

    /// Walks every active, enabled top-level canvas in draw order (see UIVisitor). Inactive
    /// objects are skipped with their children. Does not allocate.
    void Walk(UIVisitor& visitor) const;

    // Called by Canvas.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void SortCanvases();

  private:
    void WalkObject(SceneObject& object, const PixelRect& parentRect, const Canvas& canvas,
                    UIVisitor& visitor) const;

    Engine& _engine;
    Vec2 _screenSize{1920.0f, 1080.0f};
    std::vector<Canvas*> _canvases;
};

}  // namespace brimble::engine
