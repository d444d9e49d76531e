#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace brimble::bench::floors {

/// One shape of a body, copied from the game's world.
struct ShapeSetup {
    bool circle = false;
    b2CircleShape circleShape;
    b2PolygonShape polygonShape;
    bool sensor = true;
    float density = 1.0f;
    b2Filter filter;
};

/// One body of the game's world as it was set up, and how the game moves it each fixed step.
struct BodySetup {
    b2BodyType type = b2_kinematicBody;
    b2Vec2 position{0.0f, 0.0f};
    b2Vec2 velocity{0.0f, 0.0f};
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    bool awake = false;
    bool enabled = true;  // in the broadphase
    bool sleepingAllowed = true;
    bool fixedRotation = true;
    /// Moved each fixed step by SetTransform, by this much; zero: left to Box2D.
    b2Vec2 teleportPerStep{0.0f, 0.0f};
    std::vector<ShapeSetup> shapes;
};

/// How the game steps its world.
struct WorldSetup {
    b2Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    /// Step(0) after each Step(dt), in this share of the fixed steps (0 or 1 in practice).
    double zeroStepsPerStep = 0.0;
    std::vector<BodySetup> bodies;
};

/// The bodies of `world` as they are now (teleports are not known yet: see `WithMoves`).
std::vector<BodySetup> CaptureBodies(const b2World& world);
/// `before` with each body's teleport per step: what moved between the two captures, one
/// fixed step of `dt` apart, other than by its own velocity. Empty when the bodies changed.
std::vector<BodySetup> WithMoves(const std::vector<BodySetup>& before,
                                 const std::vector<BodySetup>& after, float dt);

/// The floor of the game's physics: Box2D alone, set up as the game sets up its world (the
/// same bodies and shapes, awake or asleep, the same filters), moved as the game moves it
/// (SetTransform or velocity), stepped with the same calls and iteration counts, with a
/// contact listener that records every begin and end as the game's does. Kept warm: one world
/// for every repetition; the teleported bodies go back and forth, so nobody leaves the street.
class Box2dWorldAsGame {
  public:
    static constexpr float kFixedStep = 0.02f;

    explicit Box2dWorldAsGame(const WorldSetup& setup);
    ~Box2dWorldAsGame();
    Box2dWorldAsGame(const Box2dWorldAsGame&) = delete;
    Box2dWorldAsGame& operator=(const Box2dWorldAsGame&) = delete;

    /// `steps` fixed steps, each: the teleports, Step(dt), Step(0) when the game makes it.
    void Steps(int steps);
    /// Turns every moving body round (outside the timed part, between repetitions).
    void Reverse();

    int BodyCount() const;
    /// The calls made so far, counted as the game counts its own.
    std::uint64_t StepCalls() const { return _steps; }
    std::uint64_t ZeroStepCalls() const { return _zeroSteps; }
    std::uint64_t Teleports() const { return _teleports; }
    std::uint64_t ContactEvents() const { return _events; }

  private:
    class Recorder;
    struct Moved {
        b2Body* body;
        b2Vec2 perStep;
    };
    WorldSetup _setup;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<Recorder> _recorder;
    std::vector<Moved> _moved;
    std::vector<b2Body*> _byVelocity;
    double _zeroStepDebt = 0.0;
    std::uint64_t _steps = 0, _zeroSteps = 0, _teleports = 0, _events = 0;
};

}  // namespace brimble::bench::floors
