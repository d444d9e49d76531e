/*
 * Builds the Box2D polygon fixture for a box and rebuilds it on a size change.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cassert>

namespace brimble::engine {

void BoxCollider2D::SetSize(Vec2 size) {
    if (_size == size) return;
    _size = size;
    Rebuild();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body) const {
    assert(_size.x > 0.0f && _size.y > 0.0f && "a box collider needs a positive size");
    b2PolygonShape shape;
    // SetAsBox takes half extents: a size of 2 by 1 passes 1 and 0.5.
    shape.SetAsBox(_size.x * 0.5f, _size.y * 0.5f, b2Vec2(Offset().x, Offset().y), 0.0f);
    return body.CreateFixture(&shape, kDensity);
}

}  // namespace brimble::engine
