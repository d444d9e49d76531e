/*
 * Shake starts a countdown, and Update turns the time left into a fading draw offset until it
 * returns to zero.
 */
#include "ui/fx/CameraShake.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

namespace brimble::ui {

namespace {
// Two unrelated frequencies, so the view wobbles round rather than to and fro.
constexpr float kHzX = 23.0f;
constexpr float kHzY = 31.0f;
}  // namespace

CameraShake::CameraShake(engine::Camera* camera) : _camera(camera) {
    assert(_camera != nullptr);
}

void CameraShake::Shake() {
    _left = Seconds;
    _time = 0.0f;
}

void CameraShake::Update() {
    if (_left <= 0.0f) return;
    const float dt = engine::Time::DeltaTime();
    _left -= dt;
    _time += dt;
    // The last step sets an exact zero, so no remainder of the wobble stays in the view.
    if (_left <= 0.0f) {
        _left = 0.0f;
        _camera->SetDrawOffset({});
        return;
    }
    // Squared for a quick fade: with 0.11 of 0.22 seconds left, strength is 0.07 * 0.25 = 0.0175.
    const float fade = _left / Seconds;
    const float strength = Amplitude * fade * fade;
    constexpr float tau = 2.0f * std::numbers::pi_v<float>;
    _camera->SetDrawOffset(
        {strength * std::sin(tau * kHzX * _time), strength * std::sin(tau * kHzY * _time + 1.3f)});
}

// No later Update may come to clear the offset.
void CameraShake::OnDisable() {
    _left = 0.0f;
    _camera->SetDrawOffset({});
}

}  // namespace brimble::ui
