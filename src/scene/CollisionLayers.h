#pragma once

#include <cstdint>

namespace brimble::scene {

/// The street's shapes by what they may touch: a projectile touches pedestrians (a hit) and the
/// street's area (leaving it is a miss); nothing else ever matters, so no other pair is made.
struct CollisionLayers {
    static constexpr std::uint16_t Projectile = 1 << 0;
    static constexpr std::uint16_t Pedestrian = 1 << 1;
    static constexpr std::uint16_t Street = 1 << 2;

    static constexpr std::uint16_t ProjectileTouches = Pedestrian | Street;
    static constexpr std::uint16_t PedestrianTouches = Projectile;
    static constexpr std::uint16_t StreetTouches = Projectile;
};

}  // namespace brimble::scene
