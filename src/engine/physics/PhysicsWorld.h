#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class b2Body;
class b2World;

namespace brimble::engine {

class Collider2D;
class Rigidbody2D;
struct PhysicsBody;
struct PhysicsWorldImpl;

/// The 2D physics of the scene (Box2D underneath). Get it with
/// `engine.GetSystem<PhysicsWorld>()`; colliders and bodies register themselves while their
/// objects are active, so game code rarely touches it beyond `Gravity`.
///
/// Each fixed step, after every FixedUpdate:
///   1. bodies follow transforms moved by code (a teleport; velocity is kept), and colliders
///      without a Rigidbody2D follow their object;
///   2. one simulation step of `dt`, then one of no time (contacts re-tested where the bodies
///      ended, so callbacks see the bodies where they are);
///   3. dynamic and kinematic Rigidbody2D bodies write their new position to their transform;
///   4. trigger begin / end contacts collected during the step are delivered to every active
///      and enabled component of both objects (`Component::SendTriggerEnter` /
///      `SendTriggerExit`), the older collider first. They come in an order of the two
///      colliders' serials alone (numbered as each first enters the world and kept for its
///      life, so objects without one, such as effects, change nothing; a mix of both, so neither
///      the older nor the newer is favoured), then as they happened; never in Box2D's own order.
///      Callbacks may create, switch off or destroy objects; the contacts that ends come after,
///      ordered the same way.
/// A destroyed object's contacts vanish with it: neither side hears an exit. An object switched
/// off leaves the simulation; the other side of each of its contacts hears an exit.
/// Contacts need one dynamic body: a kinematic body never touches another kinematic one; while
/// no dynamic body exists the zero-length step is left out, as there is nothing to re-test,
/// and the hidden bodies stay out of Box2D's broadphase.
class PhysicsWorld : public EngineSystem {
  public:
    /// Box2D's solver iterations for every step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    /// What the world has asked of Box2D since it was made. Benchmarks read it to check that a
    /// floor makes the same calls.
    struct Calls {
        std::uint64_t steps = 0;      // Step(dt)
        std::uint64_t zeroSteps = 0;  // Step(0)
        std::uint64_t teleports = 0;  // SetTransform of a body whose object code moved
    };

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Global gravity in world units per second squared; (0, -9.81, 0) by default. z is kept
    /// for callers that predict paths in 3D and ignored by the simulation.
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity);

    /// Number of bodies in the simulation (one per object with an active collider or body).
    int BodyCount() const;
    /// Number of trigger contacts touching now.
    int ContactCount() const;

    /// Hears each teleport and the end of each fixed step's simulation (after Step(0), before
    /// positions are written back): benchmarks record the game's motion with it to replay it.
    class StepObserver {
      public:
        virtual ~StepObserver() = default;
        virtual void Teleported(const b2Body& body, float x, float y) = 0;
        virtual void Stepped(const b2World& world, bool zeroStep) = 0;
    };
    /// Null (the default) for none.
    void SetStepObserver(StepObserver* observer) { _observer = observer; }

    const Calls& CallCounts() const { return _calls; }
    /// The Box2D world underneath, read-only: for benchmarks that copy its bodies and shapes.
    const b2World& Box2dWorld() const;

    void FixedStep(float dt) override;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    /// The body of `object`, made on first need (kinematic until a Rigidbody2D says otherwise).
    PhysicsBody& BodyFor(SceneObject& object);
    /// Takes the body out when nothing on its object uses it any more.
    void Release(PhysicsBody& body);
    /// Applies the object's Rigidbody2D settings (or the hidden kinematic ones) to the body.
    void Configure(PhysicsBody& body);
    /// Keeps the world's lists of bodies with a Rigidbody2D and its count of dynamic ones.
    void Track(PhysicsBody& body, bool withRigidbody, bool dynamic);
    bool AnyDynamicBody() const;
    void SyncBeforeStep();
    void SyncAfterStep();
    void Deliver();
    /// The collider at `place` among the components of the live object `objectId`, or null.
    Collider2D* Find(std::uint64_t objectId, std::uint32_t place) const;

    Engine& _engine;
    std::uint64_t _nextColliderSerial = 1;
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    Calls _calls;
    StepObserver* _observer = nullptr;
    std::unique_ptr<PhysicsWorldImpl> _impl;
};

}  // namespace brimble::engine
