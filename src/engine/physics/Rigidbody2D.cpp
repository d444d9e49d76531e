/*
 * Setters store each value in a field and pass it on to the Box2D body only while one is attached,
 * so values set without a body wait for OnEnable, which has Configure apply the settings and then
 * restores the velocity.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace brimble::engine {

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
    auto& world = GetEngine().GetSystem<PhysicsWorld>();
    _body = &world.BodyFor(Object());
    _body->rigidbody = this;
    world.Configure(*_body);
    _body->body->SetLinearVelocity(b2Vec2(_velocity.x, _velocity.y));
}

void Rigidbody2D::OnDisable() {
    if (!_body) return;
    // Must run while _body is still set: Velocity() then reads the simulated speed, not the older
    // stored one, and the next OnEnable resumes with it.
    _velocity = Velocity();
    PhysicsBody& body = *_body;
    _body = nullptr;
    body.rigidbody = nullptr;
    body.world->Release(body);
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    _kinematic = kinematic;
    if (_body) _body->world->Configure(*_body);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!_body) return _velocity;
    const b2Vec2 v = _body->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    _velocity = velocity;
    if (_body) _body->body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

void Rigidbody2D::SetLinearDrag(float drag) {
    _linearDrag = drag;
    if (_body) _body->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->body->SetGravityScale(scale);
}

}  // namespace brimble::engine
