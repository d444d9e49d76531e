#pragma once

#include "engine/core/Math.h"

namespace brimble::engine {

/// An axis-aligned rectangle in pixels: `x`, `y` is its minimum corner. In canvas pixels y
/// grows upwards (the minimum corner is bottom-left); in screen pixels y grows downwards (the
/// minimum corner is top-left), as the window reports pointer positions.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Half-open: the minimum edges belong to the rectangle, the maximum edges do not, so two
    /// rectangles that share an edge never both contain a point of it.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace brimble::engine
