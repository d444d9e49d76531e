/*
 * Scales a rectangle's size around the captured one.
 */
#include "ui/fx/Pop.h"

#include "engine/ui/UIRect.h"
#include "ui/fx/Easing.h"

namespace brimble::ui {

void Pop::Capture(const engine::UIRect& rect) {
    _rest = rect.SizeDelta();
}

void Pop::Pose(engine::UIRect& rect, float done) {
    // Bump peaks at 0.5, so a swell of 0.25 gives 1.25 times the rest size there.
    rect.SetSizeDelta(_rest * (1.0f + _swell * easing::Bump(done)));
}

void Pop::Restore(engine::UIRect& rect) {
    rect.SetSizeDelta(_rest);
}

}  // namespace brimble::ui
