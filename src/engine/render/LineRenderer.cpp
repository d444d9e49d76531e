/*
 * Edits the point list that a line is drawn through. Single points are reached by index in 0 to
 * PositionCount() - 1, so SetPositionCount must grow the list before a point past its end is set.
 */
#include "engine/render/LineRenderer.h"

#include <cassert>

namespace brimble::engine {

void LineRenderer::SetPositionCount(int count) {
    assert(count >= 0);
    _positions.resize(std::size_t(count));
}

Vec3 LineRenderer::GetPosition(int index) const {
    assert(index >= 0 && index < PositionCount());
    return _positions[std::size_t(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    assert(index >= 0 && index < PositionCount());
    _positions[std::size_t(index)] = position;
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

}  // namespace brimble::engine
