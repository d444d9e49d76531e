#pragma once

#include "engine/core/Math.h"

class b2Body;

namespace brimble::engine {

class PhysicsWorld;
class Rigidbody2D;
class SceneObject;

// The simulation's body for one object: shared by the object's colliders and its Rigidbody2D.
// Internal to the physics folder.
struct PhysicsBody {
    PhysicsWorld* world = nullptr;
    SceneObject* object = nullptr;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null: a hidden kinematic body that follows the transform
    int fixtureCount = 0;
    bool dynamic = false;      // as last configured: counted by the world
    bool inBroadphase = true;  // false: parked (disabled in Box2D) while nothing can touch it
    Vec2 synced;               // the transform's world position when physics last read or wrote it
};

}  // namespace brimble::engine
