#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class SpriteRenderer;
}

namespace brimble::actors {

class BirdController;

/// A soft shadow on the pavement where a projectile dropped now would land: it follows the
/// bird's `LandingPoint` on the pedestrians' walking line and fades in while the bird can drop
/// (`CanShoot`), out while it cannot. It only draws; nothing in play reads it.
class LandingMarker : public engine::Component {
  public:
    static constexpr float FadeSeconds = 0.15f;
    /// How dark the shadow gets at full strength.
    static constexpr float Opacity = 0.8f;

    /// `bird`: whose drops it shows; `shadow`: its picture, on this component's object.
    LandingMarker(BirdController* bird, engine::SpriteRenderer* shadow);

    /// 0 (hidden) .. 1 (fully shown).
    float Strength() const { return _strength; }
    /// Pulses (swells and darkens in a beat) while `pulsing`: "now is the moment".
    void SetPulsing(bool pulsing) { _pulsing = pulsing; }
    bool Pulsing() const { return _pulsing; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Apply();

    BirdController* _bird;
    engine::SpriteRenderer* _shadow;
    float _strength = 0.0f;
    bool _pulsing = false;
    float _beat = 0.0f;
    engine::Vec2 _size;
};

}  // namespace brimble::actors
