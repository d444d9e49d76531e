/*
 * Fits the cards into one centred row: six need 2120 pixels, so 1760 / 2120 shrinks them to about
 * 0.83.
 */
#include "scene/ui/ShopCardRow.h"

#include <algorithm>

namespace brimble::scene {

ShopCardRow::ShopCardRow(std::size_t cards) : _cards(cards) {
    // The test for zero keeps the unsigned `cards - 1` from wrapping round.
    const float natural = float(cards) * CardSize.x + float(cards > 0 ? cards - 1 : 0) * Gap;
    if (natural > RowWidth) _scale = RowWidth / natural;
}

float ShopCardRow::X(std::size_t index) const {
    const float step = (CardSize.x + Gap) * _scale;
    return -step * float(_cards - 1) / 2.0f + step * float(index);
}

}  // namespace brimble::scene
