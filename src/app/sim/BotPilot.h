#pragma once

#include <cstdint>
#include <optional>

#include "app/sim/BotWorld.h"
#include "app/sim/PlayerKind.h"
#include "app/sim/PlayerModel.h"
#include "app/sim/PlayerSight.h"
#include "app/sim/SimRandom.h"

namespace brimble::actors {
class HumanController;
}
namespace brimble::engine {
class Button;
class Selectable;
class UIInput;
}  // namespace brimble::engine
namespace brimble::scene {
struct GameScene;
}

namespace brimble::sim {

/// The bot's hands on the game screen: it picks a target, turns and boosts towards it, and
/// presses the drop button when the projectile should come down on it. It avoids SWAT, and
/// police unless they are the goal; in a zombie level it keeps hitting the same pedestrian
/// until it turns. The perfect player sees the street as it is, where each pedestrian will
/// turn included, and presses with a small timing error; the human-like one acts on what it
/// saw a reaction time ago, cannot know a turn before it shows, and presses with a person's
/// errors (PlayerModel).
class BotPilot {
  public:
    explicit BotPilot(std::uint64_t seed, PlayerKind player = PlayerKind::Perfect);

    /// One frame on the game screen.
    void Fly(const scene::GameScene& scene, engine::UIInput& input, double now);
    /// The game screen went away: forget the target and the held boost.
    void Land(engine::UIInput& input);
    /// Drops that left the bird (clicks of the drop button).
    int Drops() const { return _drops; }

  private:
    struct Target {
        std::uint64_t id = 0;  // the walker's object id; 0: none
        double since = 0.0;
        int vetoes = 0;
    };

    int ChooseTarget(const BotWorld& world, double now);
    float Cost(const BotWorld& world, const Walker& walker) const;
    /// Someone the bot must not hit is near the drop, or an innocent stands in the way.
    bool Vetoed(const BotWorld& world, const Walker& target, const DropForecast& at,
                bool bold) const;
    void SetBoost(engine::UIInput& input, engine::Selectable* boost, bool on);
    void DrawAimError();
    float AimError(const BotWorld& world, const Walker& target, float fallTime) const;

    SimRandom _random;
    std::optional<PlayerModel> _human;
    PlayerSight _sight;
    double _sightDelay = 0.0;
    std::optional<float> _lastAhead;
    Target _target;
    bool _boosting = false;
    double _lastTurn = -1.0;
    int _seenDirection = 0;  // the bird's direction as last seen or turned to; 0: not yet
    double _aimSigmas = 0.0;
    bool _aimDrawn = false;
    bool _vetoedThisPass = false;
    bool _zombieLevel = false;
    std::uint64_t _givenUp = 0;  // object id of the walker last let go; 0: none
    int _drops = 0;
};

}  // namespace brimble::sim
