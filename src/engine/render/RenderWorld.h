#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace brimble::engine {

class SpriteRenderer;
class LineRenderer;
class WorldText;

/// One thing to draw, in drawing order. `renderer` is the concrete renderer (see `kind`);
/// the position is resolved for the frame.
struct RenderItem {
    const Renderer* renderer = nullptr;
    RenderKind kind = RenderKind::Sprite;
    int layer = 0;
    int order = 0;
    /// World position of the anchor (object position plus motion offset).
    Vec3 position;

    const SpriteRenderer& Sprite() const;
    const LineRenderer& Line() const;
    const WorldText& Text() const;
};

/// The registry of renderers the window backend draws from. Get it with
/// `engine.GetSystem<RenderWorld>()`. Renderers add themselves while enabled and active.
class RenderWorld : public EngineSystem {
  public:
    explicit RenderWorld(Engine& engine) : _engine(engine) {}

    /// Fills `out` (cleared first) with every listed renderer, back to front: by sorting layer,
    /// then order, then creation. Allocates nothing when `out` has the capacity.
    void CollectVisible(std::vector<RenderItem>& out) const;
    /// Number of renderers listed now.
    int Count() const { return int(_renderers.size()); }

    /// The layers renderers sort by; set by the scene as it is built (listed renderers are
    /// sorted anew). A new world has "Default" only.
    void SetSortingLayers(SortingLayers layers);
    const SortingLayers& Layers() const { return _layers; }

  private:
    friend class Renderer;
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    Engine& _engine;
    std::vector<Renderer*> _renderers;
    SortingLayers _layers;
};

}  // namespace brimble::engine
