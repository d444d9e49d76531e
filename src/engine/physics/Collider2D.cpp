/*
 * Puts a collider's shape into the physics world when the component is enabled and takes it out
 * when disabled. The body is shared with the object's other colliders, so fixtureCount tracks how
 * many shapes use it. The setters store a changed value first and then rebuild, because the new
 * fixture is made from the stored fields.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace brimble::engine {

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() {
    AttachFixture();
}

void Collider2D::OnDisable() {
    DetachFixture();
}

void Collider2D::AttachFixture() {
    auto& world = GetEngine().GetSystem<PhysicsWorld>();
    if (_serial == 0) _serial = world._nextColliderSerial++;
    _body = &world.BodyFor(Object());
    _fixture = CreateFixture(*_body->body);
    _fixture->SetSensor(_trigger);
    b2Filter filter;
    filter.categoryBits = _category;
    filter.maskBits = _mask;
    _fixture->SetFilterData(filter);
    // The world's contact recorder turns this pointer back into the collider.
    _fixture->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    ++_body->fixtureCount;
}

void Collider2D::DetachFixture() {
    if (!_body) return;
    PhysicsBody& body = *_body;
    // Ends this shape's contacts; the other side hears an exit unless this object is being
    // destroyed.
    body.body->DestroyFixture(_fixture);
    _fixture = nullptr;
    _body = nullptr;
    // Counted down before Release, which destroys the body once it has no fixtures and no
    // Rigidbody2D left.
    --body.fixtureCount;
    body.world->Release(body);
}

void Collider2D::Rebuild() {
    if (!_body) return;
    DetachFixture();
    AttachFixture();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (_trigger == trigger) return;
    _trigger = trigger;
    Rebuild();
}

void Collider2D::SetCollisionFilter(std::uint16_t category, std::uint16_t mask) {
    if (_category == category && _mask == mask) return;
    _category = category;
    _mask = mask;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (_offset == offset) return;
    _offset = offset;
    Rebuild();
}

}  // namespace brimble::engine
