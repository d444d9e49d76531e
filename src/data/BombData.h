#pragma once

#include "engine/core/Math.h"

namespace brimble::data {

/// The projectile's authored record (content/Config/Bomb.json). Only the bird's predicted
/// path reads it; a released projectile's launch velocity does not depend on it.
struct BombData {
    engine::Vec2 impulse;
};

}  // namespace brimble::data
