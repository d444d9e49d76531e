/*
 * Moves a rect sideways along a fading sine around the position that Capture saved, which Pose and
 * Restore both need first.
 */
#include "ui/fx/Wobble.h"

#include <cmath>
#include <numbers>

#include "engine/ui/UIRect.h"

namespace brimble::ui {

namespace {
constexpr float kSwings = 5.4f;  // over the whole shake
}

void Wobble::Capture(const engine::UIRect& rect) {
    _rest = rect.AnchoredPosition();
}

void Wobble::Pose(engine::UIRect& rect, float done) {
    // The sine is zero at `done` 0 and the fade is zero at 1, so the shake starts and ends at
    // rest.
    const float swing =
        Swing * (1.0f - done) * std::sin(2.0f * std::numbers::pi_v<float> * kSwings * done);
    rect.SetAnchoredPosition(_rest + engine::Vec2{swing, 0.0f});
}

void Wobble::Restore(engine::UIRect& rect) {
    rect.SetAnchoredPosition(_rest);
}

}  // namespace brimble::ui
