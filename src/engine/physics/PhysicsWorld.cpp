#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/StablePool.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

namespace brimble::engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Where a collider is among its object's components: components are only ever added, so the
// place stays the collider's for the object's life.
std::uint32_t PlaceOf(const Collider2D& collider) {
    const auto& components = collider.Object().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &collider) return std::uint32_t(i);
    assert(false && "a collider not on its object");
    return 0;
}

// A trigger contact waiting for delivery, by object id: an object destroyed meanwhile is
// simply not found again. Side a is the older collider (lower serial), so the order the game
// sees never depends on how Box2D paired the shapes. The order comes from the colliders'
// serials, not the object ids, so that objects with none (effects, labels) change nothing.
struct PendingContact {
    std::uint64_t objectA;
    std::uint64_t objectB;
    std::uint64_t serialA;
    std::uint64_t serialB;
    std::uint32_t placeA;
    std::uint32_t placeB;
    std::uint32_t sequence;  // when it was recorded: keeps one pair's begin and end in order
    bool begin;
};

// A pair's place in the order: a mix of both serials, so that neither the older nor the newer
// collider wins when a drop meets several at once (the crowd is made kind by kind, so creation
// order alone would favour one kind of pedestrian over another).
std::uint64_t PairRank(const PendingContact& e) {
    std::uint64_t x = e.serialA * 0x9E3779B97F4A7C15ull ^ e.serialB;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

bool DeliveredBefore(const PendingContact& x, const PendingContact& y) {
    const std::uint64_t rx = PairRank(x), ry = PairRank(y);
    if (rx != ry) return rx < ry;
    if (x.serialA != y.serialA) return x.serialA < y.serialA;
    if (x.serialB != y.serialB) return x.serialB < y.serialB;
    if (x.placeA != y.placeA) return x.placeA < y.placeA;
    if (x.placeB != y.placeB) return x.placeB < y.placeB;
    return x.sequence < y.sequence;
}

// Box2D calls this from inside its step (and when contacts are destroyed); it only records.
class ContactRecorder : public b2ContactListener {
  public:
    explicit ContactRecorder(std::vector<PendingContact>& pending) : _pending(pending) {}

    void BeginContact(b2Contact* contact) override { Record(contact, true); }
    void EndContact(b2Contact* contact) override { Record(contact, false); }

  private:
    void Record(b2Contact* contact, bool begin) {
        const Collider2D* a = ColliderOf(contact->GetFixtureA());
        const Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b || (!a->IsTrigger() && !b->IsTrigger())) return;
        // A destroyed object's contacts go with it, silently.
        if (a->Object().IsDestroyed() || b->Object().IsDestroyed()) return;
        PendingContact e{a->Object().Id(),
                         b->Object().Id(),
                         a->Serial(),
                         b->Serial(),
                         PlaceOf(*a),
                         PlaceOf(*b),
                         std::uint32_t(_pending.size()),
                         begin};
        if (e.serialA > e.serialB || (e.serialA == e.serialB && e.placeA > e.placeB)) {
            std::swap(e.objectA, e.objectB);
            std::swap(e.serialA, e.serialB);
            std::swap(e.placeA, e.placeB);
        }
        _pending.push_back(e);
    }
    std::vector<PendingContact>& _pending;
};

}  // namespace

struct PhysicsWorldImpl {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<PendingContact> pending;
    ContactRecorder recorder{pending};
    // The bodies side by side: each step reads them all, in creation order.
    StablePool<PhysicsBody, 64> bodyPool;
    std::vector<PhysicsBody*> bodies;
    // Kept as bodies are configured, so a step visits only what it needs.
    std::vector<PhysicsBody*> withRigidbody;  // the bodies physics moves and writes back
    int dynamicBodies = 0;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine), _impl(std::make_unique<PhysicsWorldImpl>()) {
    _impl->world.SetContactListener(&_impl->recorder);
    _impl->pending.reserve(64);
    _impl->bodies.reserve(64);
    _impl->withRigidbody.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Components that still point at bodies lose them (the engine destroys objects first, so
    // this only matters for a world dropped on its own).
    for (PhysicsBody* body : _impl->bodies) {
        for (const auto& c : body->object->Components()) {
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) rb->_body = nullptr;
            if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
                col->_body = nullptr;
                col->_fixture = nullptr;
            }
        }
    }
    _impl->world.SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _impl->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

const b2World& PhysicsWorld::Box2dWorld() const {
    return _impl->world;
}

int PhysicsWorld::BodyCount() const {
    return int(_impl->bodies.size());
}

int PhysicsWorld::ContactCount() const {
    int n = 0;
    for (const b2Contact* c = _impl->world.GetContactList(); c; c = c->GetNext())
        n += c->IsTouching() ? 1 : 0;
    return n;
}

PhysicsBody& PhysicsWorld::BodyFor(SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->_body) return *rb->_body;
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->_body) return *col->_body;
    }
    PhysicsBody& body = _impl->bodyPool.Acquire();
    body.world = this;
    body.object = &object;
    body.synced = object.GetTransform().Position().XY();

    b2BodyDef def;
    def.type = b2_kinematicBody;
    def.position.Set(body.synced.x, body.synced.y);
    def.fixedRotation = true;
    def.awake = false;  // see Configure
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body = _impl->world.CreateBody(&def);
    _impl->bodies.push_back(&body);
    return body;
}

void PhysicsWorld::Release(PhysicsBody& body) {
    if (body.fixtureCount > 0 || body.rigidbody) {
        Configure(body);
        return;
    }
    Track(body, false, false);
    _impl->world.DestroyBody(body.body);
    auto& bodies = _impl->bodies;
    const auto it = std::find(bodies.begin(), bodies.end(), &body);
    assert(it != bodies.end());
    bodies.erase(it);
    _impl->bodyPool.Release(body);
}

void PhysicsWorld::Configure(PhysicsBody& body) {
    b2Body& b = *body.body;
    if (const Rigidbody2D* rb = body.rigidbody) {
        b.SetType(rb->_kinematic ? b2_kinematicBody : b2_dynamicBody);
        b.SetGravityScale(rb->_gravityScale);
        b.SetLinearDamping(rb->_linearDrag);
        if (b.GetType() == b2_dynamicBody && b.GetMass() <= 0.0f) {
            // A body without shapes still falls: gravity only acts on mass.
            b2MassData mass{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};
            b.SetMassData(&mass);
        }
        // Bodies the game moves stay awake: a still body must still notice what moves into it.
        b.SetSleepingAllowed(false);
        b.SetAwake(true);
        Track(body, true, !rb->_kinematic);
    } else {
        b.SetType(b2_kinematicBody);
        b.SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        // Hidden bodies sleep: sensors are tested against awake bodies anyway, and a sleeping
        // body costs the simulation nothing (the crowd is most of the bodies).
        b.SetSleepingAllowed(true);
        b.SetAwake(false);
        Track(body, false, false);
    }
}

void PhysicsWorld::Track(PhysicsBody& body, bool withRigidbody, bool dynamic) {
    auto& list = _impl->withRigidbody;
    const auto it = std::find(list.begin(), list.end(), &body);
    if (withRigidbody && it == list.end()) list.push_back(&body);
    if (!withRigidbody && it != list.end()) list.erase(it);
    _impl->dynamicBodies += int(dynamic) - int(body.dynamic);
    body.dynamic = dynamic;
}

void PhysicsWorld::FixedStep(float dt) {
    SyncBeforeStep();
    _impl->world.Step(dt, kVelocityIterations, kPositionIterations);
    ++_calls.steps;
    // A step with no time only re-tests contacts, so the callbacks below see where the bodies
    // are after the step rather than where they were before it. Every contact has a dynamic
    // body: without one there is nothing to re-test.
    const bool zeroStep = AnyDynamicBody();
    if (zeroStep) {
        _impl->world.Step(0.0f, kVelocityIterations, kPositionIterations);
        ++_calls.zeroSteps;
    }
    if (_observer) _observer->Stepped(_impl->world, zeroStep);
    SyncAfterStep();
    Deliver();
}

bool PhysicsWorld::AnyDynamicBody() const {
    assert(_impl->dynamicBodies >= 0);
    return _impl->dynamicBodies > 0;
}

void PhysicsWorld::SyncBeforeStep() {
    // Without a dynamic body nothing can touch anything, so the hidden bodies (the crowd,
    // teleported every step) wait outside the broadphase, where a teleport costs nothing.
    // They come back before the step in which a dynamic body appears.
    const bool parkHidden = !AnyDynamicBody();
    for (PhysicsBody* each : _impl->bodies) {
        PhysicsBody& body = *each;
        const Vec2 at = body.object->GetTransform().Position().XY();
        if (at != body.synced) {
            // Code moved the object: teleport the body, keeping its velocity.
            body.body->SetTransform(b2Vec2(at.x, at.y), 0.0f);
            ++_calls.teleports;
            body.synced = at;
            if (_observer) _observer->Teleported(*body.body, at.x, at.y);
        }
        const bool inBroadphase = body.rigidbody != nullptr || !parkHidden;
        if (body.inBroadphase != inBroadphase) {
            body.body->SetEnabled(inBroadphase);
            body.inBroadphase = inBroadphase;
        }
    }
}

void PhysicsWorld::SyncAfterStep() {
    for (PhysicsBody* moved : _impl->withRigidbody) {
        PhysicsBody& body = *moved;
        const b2Vec2 p = body.body->GetPosition();
        if (p.x == body.synced.x && p.y == body.synced.y) continue;
        Transform& t = body.object->GetTransform();
        t.SetPosition({p.x, p.y, t.Position().z});
        body.synced = t.Position().XY();
    }
}

namespace {
// Returns false when the delivery must stop (the receiving object or the other collider went).
bool DeliverTo(SceneObject& receiver, Collider2D& other, bool begin) {
    const auto& components = receiver.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (receiver.IsDestroyed() || other.IsDestroyed()) return false;
        Component& c = *components[i];
        if (!c.IsActiveAndEnabled()) continue;
        if (begin)
            c.SendTriggerEnter(other);
        else
            c.SendTriggerExit(other);
    }
    return true;
}
}  // namespace

Collider2D* PhysicsWorld::Find(std::uint64_t objectId, std::uint32_t place) const {
    SceneObject* object = _engine.FindObjectById(objectId);
    if (!object) return nullptr;
    return dynamic_cast<Collider2D*>(object->Components()[place].get());
}

void PhysicsWorld::Deliver() {
    auto& pending = _impl->pending;
    // In rounds: what the step recorded, sorted, then what the callbacks ended (switching
    // objects off, changing bodies), sorted, and so on until nothing is left.
    std::size_t from = 0;
    while (from < pending.size()) {
        const std::size_t to = pending.size();
        std::sort(pending.begin() + std::ptrdiff_t(from), pending.begin() + std::ptrdiff_t(to),
                  DeliveredBefore);
        for (std::size_t i = from; i < to; ++i) {
            const PendingContact e = pending[i];  // callbacks may append and move the list
            Collider2D* a = Find(e.objectA, e.placeA);
            Collider2D* b = Find(e.objectB, e.placeB);
            if (!a || !b) continue;
            DeliverTo(a->Object(), *b, e.begin);
            a = Find(e.objectA, e.placeA);
            b = Find(e.objectB, e.placeB);
            if (!a || !b) continue;
            DeliverTo(b->Object(), *a, e.begin);
        }
        from = to;
    }
    pending.clear();
}

}  // namespace brimble::engine
