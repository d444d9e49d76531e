#pragma once

#include "engine/core/Engine.h"

namespace brimble::scene {

/// The projectile: picture, a dynamic body (so gravity adds to the launch velocity), a
/// trigger collider, the trail and the splash on child objects, and its BombController.
class BombTemplate {
  public:
    static engine::ObjectTemplate Create();
};

}  // namespace brimble::scene
