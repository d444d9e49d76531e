#include "actors/LandingMarker.h"

#include <algorithm>
#include <cassert>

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
    Apply();
}

void LandingMarker::Update() {
    const float target = _bird->CanShoot() ? 1.0f : 0.0f;
    const float step = engine::Time::DeltaTime() / FadeSeconds;
    _strength = target > _strength ? std::min(target, _strength + step)
                                   : std::max(target, _strength - step);
    Apply();
}

void LandingMarker::Apply() {
    _shadow->SetEnabled(_strength > 0.0f);
    engine::Color tint = _shadow->Tint();
    tint.a = Opacity * _strength;
    _shadow->SetTint(tint);
    if (_strength > 0.0f)
        GetTransform().SetPosition(_bird->LandingPoint(_bird->locationData.spawnYBase));
}

}  // namespace brimble::actors
