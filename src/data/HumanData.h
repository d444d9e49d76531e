#pragma once

#include "data/Enums.h"

namespace brimble::data {

/// One pedestrian kind's authored record (content/Config/Humans/<kind>.json).
/// Speeds are along x, in world units per second; Stand and Angry do not move.
struct HumanData {
    Human type = Human::man1;
    Gender gender = Gender::man;
    float zombieSpeed = 0.0f;
    float walkSpeed = 0.0f;
    float runSpeed = 0.0f;
    float panicSpeed = 0.0f;
    int coinsPerHit = 0;
};

}  // namespace brimble::data
