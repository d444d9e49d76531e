/*
 * Poses a rectangle by its offset from the captured position.
 */
#include "ui/fx/DropIn.h"

#include "engine/ui/UIRect.h"
#include "ui/fx/Easing.h"

namespace brimble::ui {

void DropIn::Capture(const engine::UIRect& rect) {
    _rest = rect.AnchoredPosition();
}

void DropIn::Pose(engine::UIRect& rect, float done) {
    // At 0 the offset is the full 90; at 0.5 it is about -10, the dip below rest.
    rect.SetAnchoredPosition(_rest + engine::Vec2{0.0f, Height * (1.0f - easing::OutBack(done))});
}

void DropIn::Restore(engine::UIRect& rect) {
    rect.SetAnchoredPosition(_rest);
}

}  // namespace brimble::ui
