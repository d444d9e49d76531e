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
    std::vector<ShapeSetup> shapes;
};

/// One fixed step of the game's, as it happened: what code moved before it (SetTransform, by
/// body index), whether the zero-length step followed, and where every body was after it.
struct RecordedStep {
    struct Teleport {
        int body;
        b2Vec2 to;
    };
    std::vector<Teleport> teleports;
    bool zeroStep = false;
    std::vector<b2Vec2> after;
};

/// How the game set up its world, and the fixed steps it then made.
struct WorldSetup {
    b2Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    std::vector<BodySetup> bodies;
    std::vector<RecordedStep> motion;
};

/// The bodies of `world` as they are now, oldest first.
std::vector<BodySetup> CaptureBodies(const b2World& world);
/// Where each body of `world` is now, oldest first (the order of `CaptureBodies`).
std::vector<b2Vec2> CapturePositions(const b2World& world);

/// The floor of the game's physics: Box2D alone, set up as the game sets up its world (the
/// same bodies and shapes, awake or asleep, in the broadphase or not, the same filters), making
/// the game's recorded steps (its very teleports, Step(dt), Step(0) where the game made it,
/// the same iteration counts), with a contact listener that records every begin and end as the
/// game's does. Kept warm: one world for every repetition, put back where the recording began
/// between them.
class Box2dWorldAsGame {
  public:
    static constexpr float kFixedStep = 0.02f;

    explicit Box2dWorldAsGame(const WorldSetup& setup);
    ~Box2dWorldAsGame();
    Box2dWorldAsGame(const Box2dWorldAsGame&) = delete;
    Box2dWorldAsGame& operator=(const Box2dWorldAsGame&) = delete;

    /// Makes the recorded steps once.
    void Replay();
    /// The same, comparing every body's position after each step with the game's; returns
    /// the largest difference in either coordinate (0: the game's motion, exactly).
    float ReplayChecked();
    /// Puts every body back where the recording began (between repetitions, not timed).
    void Rewind();
    int RecordedSteps() const { return int(_setup.motion.size()); }

    int BodyCount() const;
    /// The calls made so far, counted as the game counts its own.
    std::uint64_t StepCalls() const { return _steps; }
    std::uint64_t ZeroStepCalls() const { return _zeroSteps; }
    std::uint64_t Teleports() const { return _teleports; }
    std::uint64_t ContactEvents() const { return _events; }

  private:
    class Recorder;
    void Step(const RecordedStep& step);
    WorldSetup _setup;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<Recorder> _recorder;
    std::vector<b2Body*> _bodies;  // oldest first, as in the setup
    std::uint64_t _steps = 0, _zeroSteps = 0, _teleports = 0, _events = 0;
};

}  // namespace brimble::bench::floors
