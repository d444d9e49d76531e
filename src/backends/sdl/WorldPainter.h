#pragma once

#include <vector>

#include "backends/sdl/Painter.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/RenderWorld.h"

namespace brimble::engine {
class Camera;
}

namespace brimble::engine::sdl {

/// How the main camera maps the world onto the window for one frame.
struct WorldView {
    Vec2 center;                 // world point at the middle of the window
    float pixelsPerUnit = 0.0f;  // window height / visible world height
    Vec2 output;                 // window size in pixels

    /// Screen pixels (y down) of a world point.
    Vec2 ToScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + output.x * 0.5f,
                output.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    static WorldView Of(const Camera& camera, Vec2 output);
};

/// Paints the street: every renderer of the RenderWorld, back to front (sorting layer, then
/// order), as the main camera sees it: sprites with their pivot, mirror, tint and flash, world
/// texts, and lines.
class WorldPainter {
  public:
    explicit WorldPainter(Painter& painter) : _painter(painter) {}

    /// Draws `engine`'s world; nothing when there is no main camera.
    void Draw(Engine& engine);

  private:
    void DrawItem(const RenderItem& item, const WorldView& view);

    Painter& _painter;
    std::vector<RenderItem> _items;
};

}  // namespace brimble::engine::sdl
