#include "ui/fx/Wobble.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace brimble::ui {

namespace {
constexpr float kSwingsPerSecond = 18.0f;
}

void Wobble::Awake() {
    _rect = Object().GetComponent<engine::UIRect>();
    assert(_rect && "a wobble sits on a placed object");
}

void Wobble::Play() {
    // The place is taken when the shake starts, so a layout that moved the control holds.
    if (!Playing()) _rest = _rect->AnchoredPosition();
    _left = Seconds;
}

void Wobble::OnDisable() {
    Stop();
}

void Wobble::Stop() {
    if (!Playing()) return;
    _left = 0.0f;
    _rect->SetAnchoredPosition(_rest);
}

void Wobble::Update() {
    if (!Playing()) return;
    _left -= engine::Time::DeltaTime();
    if (_left <= 0.0f) {
        Stop();
        return;
    }
    const float t = Seconds - _left;
    const float swing = Swing * (_left / Seconds) *
                        std::sin(2.0f * std::numbers::pi_v<float> * kSwingsPerSecond * t);
    _rect->SetAnchoredPosition(_rest + engine::Vec2{swing, 0.0f});
}

}  // namespace brimble::ui
