#pragma once

#include "engine/physics/Collider2D.h"

namespace brimble::engine {

/// An axis-aligned box collider of `size` (full width and height, world units), centred on the
/// object's position plus the offset.
class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : _size(size) {}

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

  protected:
    b2Fixture* CreateFixture(b2Body& body) const override;

  private:
    Vec2 _size;
};

}  // namespace brimble::engine
