#pragma once

#include <cstdint>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Math.h"

namespace brimble::actors {
class HumanController;
}
namespace brimble::gameplay {
class GameController;
}
namespace brimble::engine {
class Transform;
}

namespace brimble::sim {

/// What a pedestrian means to the bot in the level being played.
enum class WalkerRole { Goal, Neutral, Police, Swat };

/// One pedestrian as the bot sees it.
struct Walker {
    const actors::HumanController* human = nullptr;
    /// The pedestrian's object id: unlike its address, never reused by the next crowd.
    std::uint64_t id = 0;
    WalkerRole role = WalkerRole::Neutral;
    data::HumanState state = data::HumanState::Stand;
    float x = 0.0f;         // world x of the feet
    float y = 0.0f;         // world y of the feet
    float velocity = 0.0f;  // along x, signed
    float targetX = 0.0f;   // where it turns next
    float halfWidth = 0.35f;
    float height = 1.8f;
    float bottom = 0.0f;  // of its collider, above the feet
};

/// The bird as the bot sees it.
struct BirdView {
    engine::Vec2 dropPoint;  // where a projectile dropped now appears
    int direction = 1;
    float speed = 0.0f;
    float baseSpeed = 0.0f;
    bool canShoot = false;
    bool dropsEnabled = false;
};

/// Where a projectile dropped now would go.
struct DropForecast {
    /// The walkers (indices into Walkers()) touched in the first fixed step with any touch;
    /// empty for a miss.
    std::vector<int> firstTouched;
    float x = 0.0f;     // the projectile's x then (or where it left the street)
    float time = 0.0f;  // seconds after the drop
};

/// The bot's reading of the street: the bird, the pedestrians, and the flight of a projectile
/// (launch (±1, -20), the world's gravity, fixed steps), with each pedestrian walking on
/// meanwhile. It reads the world only; it changes nothing.
class BotWorld {
  public:
    /// The projectile's radius as the bot judges it.
    static constexpr float ProjectileRadius = 0.2f;

    void Read(const gameplay::GameController& game, const engine::Transform& humanSpawnRoot,
              engine::Vec3 gravity);

    const BirdView& Bird() const { return _bird; }
    const std::vector<Walker>& Walkers() const { return _walkers; }
    /// Index of the walker whose object has `id`, or -1.
    int IndexOf(std::uint64_t id) const;

    /// Where `walker` stands `seconds` from now (turning at its target).
    static float WalkerXAt(const Walker& walker, float seconds);
    /// The drop's flight until it first touches someone or falls below the street.
    DropForecast ForecastDrop() const;
    /// The drop's x and time when it comes down to `walker`'s head height.
    DropForecast ForecastAt(const Walker& walker) const;

    /// The street as someone who saw `earlier` walkers `seconds` ago believes it now: each
    /// carried on in a straight line, since where it turns next is not on screen. The bird
    /// stays as read.
    void Recall(const std::vector<Walker>& earlier, float seconds);

  private:
    template <class StopFn>
    DropForecast Fly(StopFn stop) const;

    BirdView _bird;
    std::vector<Walker> _walkers;
    engine::Vec2 _gravity{0.0f, -9.81f};
    float _lowestBottom = 0.0f;
};

}  // namespace brimble::sim
