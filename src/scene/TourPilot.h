#pragma once

#include <deque>
#include <functional>
#include <map>

#include "scene/GameScene.h"

namespace brimble::actors {
class HumanController;
}
namespace brimble::engine {
class UIInput;
}

namespace brimble::scene {

/// Simple hands on the game screen for the screen tour: it reads where the pedestrians walk,
/// turns and boosts towards the nearest one it wants, and taps the drop button when a
/// projectile dropped now would come down on it. Everything goes through the on-screen
/// controls, so the game's rules (cooldown, projectiles left) hold as for a player.
class TourPilot {
  public:
    using Pick = std::function<bool(const actors::HumanController&)>;

    TourPilot(const GameScene& scene, engine::UIInput& input);

    /// Once per frame, before any drop: follows the crowd's movement.
    void Track();
    /// Steers towards the nearest pedestrian `pick` accepts and drops when one is under the
    /// landing point. Returns whether a projectile left.
    bool Hunt(const Pick& pick);
    /// Drops at once unless a pedestrian `avoid` accepts is near the landing point.
    bool DropUnless(const Pick& avoid, float clearance);
    /// Lets go of the boost (the level is over, or the screen changes).
    void Land();

    /// Someone whose hit scores a combo: an ordinary pedestrian.
    static bool Ordinary(const actors::HumanController& human);
    static bool Anyone(const actors::HumanController&) { return true; }

  private:
    float LandingX() const;
    /// Where `human` will be when a projectile dropped now reaches head height.
    float AheadX(const actors::HumanController& human) const;
    bool SwatNear(float x) const;
    bool Drop();
    void Steer(float targetX);
    void SetBoost(bool on);

    const GameScene& _scene;
    engine::UIInput& _input;
    // Recent positions of each pedestrian, one a frame, to measure its speed.
    std::map<const actors::HumanController*, std::deque<float>> _tracks;
    bool _boosting = false;
    int _framesSinceTurn = 0;
};

}  // namespace brimble::scene
