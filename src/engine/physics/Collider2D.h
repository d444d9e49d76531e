#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace brimble::engine {

struct PhysicsBody;

/// Base of the 2D shapes. A collider belongs to the Rigidbody2D on its own object; an object
/// without one gets a hidden kinematic body that follows its transform each fixed step (so a
/// moving pedestrian's collider still touches dynamic projectiles). Triggers report contacts
/// and never push; a solid collider pushes dynamic bodies and reports nothing. Changing the
/// shape while active rebuilds it, which ends its contacts and lets them begin again.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// True by default: the game uses triggers only.
    bool IsTrigger() const { return _trigger; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape relative to the object's position, in world units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// Which shapes this one may touch (Box2D's filter): two shapes touch only when each one's
    /// `mask` holds the other's `category` bits. Shapes that can never matter to each other
    /// are then never paired. Every bit of both by default: everything touches.
    void SetCollisionFilter(std::uint16_t category, std::uint16_t mask);
    std::uint16_t CollisionCategory() const { return _category; }
    std::uint16_t CollisionMask() const { return _mask; }
    /// Numbered as colliders first enter the world (0 before), kept while it leaves and comes
    /// back: the order of a step's contacts follows it.
    std::uint64_t Serial() const { return _serial; }

  protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    /// Rebuilds the shape after a change (no-op while the collider is out of the simulation).
    void Rebuild();
    /// Density of every shape: gravity acts on mass only, so triggers need it too.
    static constexpr float kDensity = 1.0f;
    /// Adds this collider's shape to `body`, centred at `Offset()`.
    virtual b2Fixture* CreateFixture(b2Body& body) const = 0;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    void AttachFixture();
    void DetachFixture();

    PhysicsBody* _body = nullptr;
    b2Fixture* _fixture = nullptr;
    std::uint64_t _serial = 0;
    Vec2 _offset;
    std::uint16_t _category = 0xFFFF;
    std::uint16_t _mask = 0xFFFF;
    bool _trigger = true;
};

}  // namespace brimble::engine
