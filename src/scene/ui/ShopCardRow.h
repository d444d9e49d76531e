#pragma once

#include <cstddef>

#include "engine/core/Math.h"

namespace brimble::scene {

/// Where the shop's cards stand: one row, centred on the canvas, one card a bird. Up to five
/// cards stand at full size; more are shrunk together, gaps and all, so that the row keeps to
/// `RowWidth` of the 1920-pixel canvas whatever the number of birds.
class ShopCardRow {
  public:
    static constexpr engine::Vec2 CardSize{320, 600};
    static constexpr float Gap = 40.0f;
    /// Five full-size cards and their gaps: 80 pixels stay free at either side.
    static constexpr float RowWidth = 5 * CardSize.x + 4 * Gap;

    explicit ShopCardRow(std::size_t cards);

    /// The factor on every length of a card (1 up to five cards).
    float Scale() const { return _scale; }
    /// A card's size as drawn.
    engine::Vec2 Size() const { return {CardSize.x * _scale, CardSize.y * _scale}; }
    /// The canvas x of the centre of card `index` (0 is the leftmost).
    float X(std::size_t index) const;

  private:
    std::size_t _cards;
    float _scale = 1.0f;
};

}  // namespace brimble::scene
