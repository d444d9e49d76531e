/*
 * Rebuilds a captured Box2D world and repeats recorded steps in it, to show what the physics costs
 * with Box2D alone. CaptureBodies and CapturePositions read a live world; the constructor turns
 * such a setup into bodies of its own, and Replay or ReplayChecked then makes the recorded steps.
 * A body is known by its index throughout, so setup, teleports, recorded positions and `_bodies`
 * must share one order, oldest first. Call Rewind between replays, as each starts from wherever
 * the bodies are.
 */
#include "floors/Box2dWorldAsGame.h"

#include <algorithm>
#include <cmath>

namespace brimble::bench::floors {

namespace {
// Each shape's user data points at this, as the game's point at their colliders.
struct ShapeTag {
    bool sensor;
};
// Shapes keep the address of one of these two, so they live as long as the program.
ShapeTag sensorTag{true};
ShapeTag solidTag{false};
}  // namespace

// Records what the game's listener records: both shapes and begin or end, for sensors.
class Box2dWorldAsGame::Recorder : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }
    // Two lists in step: entry i of `begins` says whether contact i of `pending` began or ended.
    std::vector<b2Contact*> pending;
    std::vector<bool> begins;

  private:
    void Record(b2Contact* contact, bool begin) {
        const auto* a =
            reinterpret_cast<const ShapeTag*>(contact->GetFixtureA()->GetUserData().pointer);
        const auto* b =
            reinterpret_cast<const ShapeTag*>(contact->GetFixtureB()->GetUserData().pointer);
        // Shapes without a tag are skipped, and so are two solid ones: a sensor against a solid is
        // recorded, a solid against a solid is not.
        if (!a || !b || (!a->sensor && !b->sensor)) return;
        // Box2D may free a contact once it has ended, so these pointers must not be followed
        // later. Step only counts them.
        pending.push_back(contact);
        begins.push_back(begin);
    }
};

// Angles are not captured: the constructor, Step and Rewind place bodies at angle 0, so the
// captured world must keep its bodies unrotated.
std::vector<BodySetup> CaptureBodies(const b2World& world) {
    std::vector<BodySetup> bodies;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        BodySetup body;
        body.type = b->GetType();
        body.position = b->GetPosition();
        body.velocity = b->GetLinearVelocity();
        body.gravityScale = b->GetGravityScale();
        body.linearDamping = b->GetLinearDamping();
        body.awake = b->IsAwake();
        body.enabled = b->IsEnabled();
        body.sleepingAllowed = b->IsSleepingAllowed();
        body.fixedRotation = b->IsFixedRotation();
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            ShapeSetup shape;
            // A shape that is no circle is copied as a polygon, so the world must hold only these
            // two kinds. Copying by value lets the setup outlive the world.
            shape.circle = f->GetType() == b2Shape::e_circle;
            if (shape.circle)
                shape.circleShape = *static_cast<const b2CircleShape*>(f->GetShape());
            else
                shape.polygonShape = *static_cast<const b2PolygonShape*>(f->GetShape());
            shape.sensor = f->IsSensor();
            shape.density = f->GetDensity();
            shape.filter = f->GetFilterData();
            body.shapes.push_back(shape);
        }
        bodies.push_back(std::move(body));
    }
    // Box2D lists the newest body first; the floor creates them oldest first, like the game.
    return {bodies.rbegin(), bodies.rend()};
}

std::vector<b2Vec2> CapturePositions(const b2World& world) {
    std::vector<b2Vec2> positions;
    positions.reserve(std::size_t(world.GetBodyCount()));
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        positions.push_back(b->GetPosition());
    return {positions.rbegin(), positions.rend()};
}

Box2dWorldAsGame::Box2dWorldAsGame(const WorldSetup& setup)
    : _setup(setup),
      _world(std::make_unique<b2World>(setup.gravity)),
      _recorder(std::make_unique<Recorder>()) {
    _world->SetContactListener(_recorder.get());
    // Clearing a vector keeps its memory, so steps with up to 64 events do not allocate here.
    _recorder->pending.reserve(64);
    _recorder->begins.reserve(64);
    for (const BodySetup& spec : setup.bodies) {
        b2BodyDef def;
        def.type = spec.type;
        def.position = spec.position;
        def.linearVelocity = spec.velocity;
        def.gravityScale = spec.gravityScale;
        def.linearDamping = spec.linearDamping;
        def.fixedRotation = spec.fixedRotation;
        def.awake = spec.awake;
        def.allowSleep = spec.sleepingAllowed;
        def.enabled = spec.enabled;
        b2Body* body = _world->CreateBody(&def);
        for (const ShapeSetup& shape : spec.shapes) {
            b2FixtureDef fixture;
            // The two shape types share only their base class, so the choice needs both sides cast
            // to it. CreateFixture makes its own copy of the shape.
            fixture.shape = shape.circle ? static_cast<const b2Shape*>(&shape.circleShape)
                                         : static_cast<const b2Shape*>(&shape.polygonShape);
            fixture.isSensor = shape.sensor;
            fixture.density = shape.density;
            fixture.filter = shape.filter;
            fixture.userData.pointer =
                reinterpret_cast<std::uintptr_t>(shape.sensor ? &sensorTag : &solidTag);
            body->CreateFixture(&fixture);
        }
        // Creating shapes wakes the body; the game's hidden bodies go back to sleep after it.
        body->SetAwake(spec.awake);
        _bodies.push_back(body);
    }
}

Box2dWorldAsGame::~Box2dWorldAsGame() {
    // Members are destroyed in reverse order, the recorder before the world, which would otherwise
    // be left with a dangling listener.
    _world->SetContactListener(nullptr);
}

void Box2dWorldAsGame::Step(const RecordedStep& step) {
    for (const RecordedStep::Teleport& t : step.teleports) {
        // The index is not checked: it must come from a recording of the same bodies in the same
        // order.
        _bodies[std::size_t(t.body)]->SetTransform(t.to, 0.0f);
        ++_teleports;
    }
    _world->Step(kFixedStep, _setup.velocityIterations, _setup.positionIterations);
    ++_steps;
    // A step of zero length moves nothing but updates contacts at the positions just reached. Its
    // events join those of the full step and are counted together below.
    if (step.zeroStep) {
        _world->Step(0.0f, _setup.velocityIterations, _setup.positionIterations);
        ++_zeroSteps;
    }
    // The game delivers what was recorded, then forgets it.
    _events += _recorder->pending.size();
    _recorder->pending.clear();
    _recorder->begins.clear();
}

void Box2dWorldAsGame::Replay() {
    for (const RecordedStep& step : _setup.motion) Step(step);
}

// Compares after each step, so a drift that later cancels out is still seen. Offsets of (0.01,
// -0.03) and (0.02, 0.00) give 0.03. Bodies beyond the recorded positions are not compared.
float Box2dWorldAsGame::ReplayChecked() {
    float largest = 0.0f;
    for (const RecordedStep& step : _setup.motion) {
        Step(step);
        for (std::size_t i = 0; i < _bodies.size() && i < step.after.size(); ++i) {
            const b2Vec2 d = _bodies[i]->GetPosition() - step.after[i];
            largest = std::max({largest, std::fabs(d.x), std::fabs(d.y)});
        }
    }
    return largest;
}

// The awake state must be set last, since giving a body a non-zero velocity wakes it. The call
// counters are left alone and keep adding up over repetitions.
void Box2dWorldAsGame::Rewind() {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const BodySetup& spec = _setup.bodies[i];
        _bodies[i]->SetTransform(spec.position, 0.0f);
        _bodies[i]->SetLinearVelocity(spec.velocity);
        _bodies[i]->SetAwake(spec.awake);
    }
}

int Box2dWorldAsGame::BodyCount() const {
    return _world->GetBodyCount();
}

}  // namespace brimble::bench::floors
