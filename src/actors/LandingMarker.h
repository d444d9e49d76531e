#pragma once

#include "engine/core/Component.h"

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

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Apply();

    BirdController* _bird;
    engine::SpriteRenderer* _shadow;
    float _strength = 0.0f;
};

}  // namespace brimble::actors
