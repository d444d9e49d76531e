#pragma once

#include <memory>
#include <vector>

class b2World;

namespace brimble::bench::floors {

/// One body of a bare world: a single sensor shape on a body that moves by its own velocity
/// (kinematic) or falls under gravity (dynamic).
struct BodySpec {
    bool dynamic = false;
    bool circle = false;
    float x = 0.0f, y = 0.0f;           // body position
    float vx = 0.0f, vy = 0.0f;         // linear velocity, units per second
    float width = 1.0f, height = 1.0f;  // box
    float radius = 0.5f;                // circle
    float offsetX = 0.0f, offsetY = 0.0f;
};

/// The floor of the game's physics: Box2D alone, holding the given bodies, stepped with the
/// game's fixed step and iteration counts and nothing else (no transforms, no components, no
/// contact delivery beyond Box2D's own listener-free bookkeeping).
class BareBox2dWorld {
  public:
    static constexpr float kFixedStep = 0.02f;

    explicit BareBox2dWorld(const std::vector<BodySpec>& bodies);
    ~BareBox2dWorld();
    BareBox2dWorld(const BareBox2dWorld&) = delete;
    BareBox2dWorld& operator=(const BareBox2dWorld&) = delete;

    /// One fixed step of `kFixedStep` seconds.
    void Step();
    int BodyCount() const;
    int ContactCount() const;

  private:
    std::unique_ptr<b2World> _world;
};

}  // namespace brimble::bench::floors
