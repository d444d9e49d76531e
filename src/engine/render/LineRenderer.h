#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

namespace brimble::engine {

/// A polyline through points given in its object's local space (world = object position +
/// point), `Width()` world units wide, in the tint colour. Fewer than two points draw nothing.
class LineRenderer : public Renderer {
  public:
    LineRenderer() : Renderer(RenderKind::Line) {}

    int PositionCount() const { return int(_positions.size()); }
    /// Resizes the point list; new points are at the origin. Keeps capacity when shrinking.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    /// Replaces every point (and the count).
    void SetPositions(std::span<const Vec3> positions);
    std::span<const Vec3> Positions() const { return _positions; }

    /// Line width in world units.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

  private:
    std::vector<Vec3> _positions;
    float _width = 0.1f;
};

}  // namespace brimble::engine
