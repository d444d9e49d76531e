#pragma once

#include "engine/physics/Collider2D.h"

namespace brimble::engine {

/// A circle collider of `radius` world units, centred on the object's position plus the offset.
class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

  protected:
    b2Fixture* CreateFixture(b2Body& body) const override;

  private:
    float _radius;
};

}  // namespace brimble::engine
