#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {

struct PhysicsBody;

/// A 2D physics body on its object; the object's colliders are its shapes. Dynamic bodies fall
/// under gravity (scale 1) and move their transform after each step; kinematic ones move only
/// by their velocity. Setting the transform's position in code teleports the body. No
/// rotation: bodies keep a fixed angle. Values set while the object is off apply when it is on.
class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    /// Kinematic bodies ignore gravity and forces; their velocity still moves them.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    /// Linear velocity in world units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Linear drag (damping) per second; 0 by default.
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag);
    /// Multiplies the world's gravity for this body; 1 by default.
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsBody* _body = nullptr;
    Vec2 _velocity;
    float _linearDrag = 0.0f;
    float _gravityScale = 1.0f;
    bool _kinematic = false;
};

}  // namespace brimble::engine
