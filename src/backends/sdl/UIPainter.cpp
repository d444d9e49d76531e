/*
 * Sorts the collected interface items into three painter calls: text for labels, a filled
 * rectangle for items without a picture, and a picture for the rest.
 */
#include "backends/sdl/UIPainter.h"

#include <cmath>

#include "engine/ui/UIScreen.h"

namespace brimble::engine::sdl {

namespace {
// Each side may be off by less than one pixel, so float rounding does not break the match: 0.4 off
// still matches, 1.0 does not.
bool Covers(const PixelRect& a, const PixelRect& b) {
    return std::abs(a.x - b.x) < 1.0f && std::abs(a.y - b.y) < 1.0f &&
           std::abs(a.width - b.width) < 1.0f && std::abs(a.height - b.height) < 1.0f;
}
}  // namespace

void UIPainter::Draw(Engine& engine) {
    _list.Collect(engine);
    const PixelRect canvas = engine.GetSystem<UIScreen>().CanvasScreenRect();
    const Vec2 output = _painter.OutputSize();
    for (const UIDrawItem& item : _list.Items()) {
        if (item.kind == UIDrawItem::Kind::Label) {
            _painter.DrawText(item.text, item.screenRect, item.fontSize, item.alignment, item.color,
                              item.bold, item.outline);
        } else if (item.picture.empty()) {
            // If the canvas rectangle is 0, 50, 1600, 900 in a 1600 by 1000 window, an item
            // filling it is painted as 0, 0, 1600, 1000.
            const bool fullScreen = Covers(item.screenRect, canvas);
            _painter.FillRect(fullScreen ? PixelRect{0, 0, output.x, output.y} : item.screenRect,
                              item.color);
        } else {
            _painter.DrawPicture(item.picture, item.screenRect, item.color, false,
                                 item.preserveAspect);
        }
    }
}

}  // namespace brimble::engine::sdl
