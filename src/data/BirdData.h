#pragma once

namespace brimble::data {

/// One bird's authored record (content/Config/Birds/<Bird>.json).
struct BirdData {
    int lives = 1;              // no behaviour reads it
    float speed = 3.0f;         // cruising speed along x, world units per second
    float boost = 2.0f;         // speed (and animation) factor while boost is held
    float bombCooldown = 2.0f;  // seconds after a drop before the next one
    int bombCount = 10;         // projectiles the bird is loaded with
    int price = 1000;           // coins in the shop
};

}  // namespace brimble::data
