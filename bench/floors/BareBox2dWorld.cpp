/*
 * Builds a Box2D world with one sensor shape per given body and steps it with nothing around it.
 * The constructor does all the setting up; after that Step advances the world and the two counts
 * read it.
 */
#include "floors/BareBox2dWorld.h"

#include <box2d/box2d.h>

namespace brimble::bench::floors {

namespace {
// The game's own iteration counts.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

BareBox2dWorld::BareBox2dWorld(const std::vector<BodySpec>& bodies)
    : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    for (const BodySpec& spec : bodies) {
        b2BodyDef def;
        def.type = spec.dynamic ? b2_dynamicBody : b2_kinematicBody;
        def.position.Set(spec.x, spec.y);
        def.linearVelocity.Set(spec.vx, spec.vy);
        def.fixedRotation = true;
        b2Body* body = _world->CreateBody(&def);

        b2PolygonShape box;
        // Both shapes can be locals because CreateFixture makes its own copy.
        b2CircleShape circle;
        b2FixtureDef fixture;
        // Sensors report overlaps but don't push, so bodies pass through one another.
        fixture.isSensor = true;
        fixture.density = 1.0f;
        if (spec.circle) {
            circle.m_radius = spec.radius;
            circle.m_p.Set(spec.offsetX, spec.offsetY);
            fixture.shape = &circle;
        } else {
            // SetAsBox takes half sizes: a width of 1 is passed as 0.5.
            box.SetAsBox(spec.width / 2.0f, spec.height / 2.0f, b2Vec2(spec.offsetX, spec.offsetY),
                         0.0f);
            fixture.shape = &box;
        }
        body->CreateFixture(&fixture);
    }
}

BareBox2dWorld::~BareBox2dWorld() = default;

void BareBox2dWorld::Step() {
    _world->Step(kFixedStep, kVelocityIterations, kPositionIterations);
}

int BareBox2dWorld::BodyCount() const {
    return _world->GetBodyCount();
}

int BareBox2dWorld::ContactCount() const {
    int n = 0;
    // The list also holds pairs whose bounding boxes overlap but whose shapes don't touch.
    for (const b2Contact* c = _world->GetContactList(); c; c = c->GetNext())
        n += c->IsTouching() ? 1 : 0;
    return n;
}

}  // namespace brimble::bench::floors
