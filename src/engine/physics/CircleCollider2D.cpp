/*
 * Builds the Box2D circle fixture and rebuilds it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <cassert>

namespace brimble::engine {

void CircleCollider2D::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    Rebuild();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body) const {
    assert(_radius > 0.0f && "a circle collider needs a positive radius");
    b2CircleShape shape;
    // The centre is relative to the body, so the object's position is not added here.
    shape.m_p.Set(Offset().x, Offset().y);
    shape.m_radius = _radius;
    return body.CreateFixture(&shape, kDensity);
}

}  // namespace brimble::engine
