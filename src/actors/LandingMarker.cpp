/*
 * Fades, pulses and places the landing shadow. Update moves the strength towards 0 or 1, advances
 * the beat and lets Apply turn both into visibility, tint, size and position. Awake has to store
 * the picture's size first, since each pulse scales from it.
 */
#include "actors/LandingMarker.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "actors/BirdController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::actors {

LandingMarker::LandingMarker(BirdController* bird, engine::SpriteRenderer* shadow)
    : _bird(bird), _shadow(shadow) {
    assert(_bird && _shadow);
}

void LandingMarker::Awake() {
    _size = _shadow->Size();
    Apply();
}

void LandingMarker::Update() {
    const float target = _bird->CanShoot() ? 1.0f : 0.0f;
    // At 0.03 s a frame the step is 0.2, so a full fade takes five frames.
    const float step = engine::Time::DeltaTime() / FadeSeconds;
    _strength = target > _strength ? std::min(target, _strength + step)
                                   : std::max(target, _strength - step);
    _beat = _pulsing ? _beat + engine::Time::DeltaTime() : 0.0f;
    Apply();
}

void LandingMarker::Apply() {
    constexpr float kBeatsPerSecond = 2.5f;
    // Swings from 0 to 1 and back every 0.4 s, starting at 0.
    const float pulse =
        _pulsing ? 0.5f - 0.5f * std::cos(6.2831853f * kBeatsPerSecond * _beat) : 0.0f;
    _shadow->SetEnabled(_strength > 0.0f);
    engine::Color tint = _shadow->Tint();
    tint.a = std::min(1.0f, Opacity * _strength * (1.0f + 0.25f * pulse));
    _shadow->SetTint(tint);
    _shadow->SetSize(_size * (1.0f + 0.35f * pulse));
    if (_strength > 0.0f)
        GetTransform().SetPosition(_bird->LandingPoint(_bird->locationData.spawnYBase));
}

}  // namespace brimble::actors
