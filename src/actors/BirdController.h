#pragma once

#include "data/BirdData.h"
#include "data/BombData.h"
#include "data/LocationData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class Animator;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace brimble::engine

namespace brimble::actors {

/// The player's bird. It flies without stop along the street, turning by itself half a
/// visible width before either end, and drops projectiles when enabled. It moves its parent
/// (the bird spawn root), so a replacement bird flies on from the same spot.
class BirdController : public engine::Component {
  public:
    static constexpr float LaunchSpeedY = -20.0f;
    static constexpr int VibrationMilliseconds = 25;
    static constexpr int VibrationAmplitude = 128;
    static constexpr int TargetLinePoints = 20;
    static constexpr float TargetLineStep = 0.075f;

    /// The parts of the bird's template the controller works with.
    struct Parts {
        engine::SpriteRenderer* bird = nullptr;  // the picture, facing left unmirrored
        engine::ObjectTemplate bombTemplate;
        engine::Animator* animator = nullptr;  // flight; its speed follows the boost
        engine::LineRenderer* targetLine = nullptr;
        engine::Transform* bombAnchor = nullptr;  // drop point, authored facing left
    };

    BirdController(data::BirdData bird, data::BombData bomb, data::LocationData location,
                   Parts parts);

    data::BirdData birdData;
    data::BombData bombData;
    data::LocationData locationData;

    /// Projectiles left.
    int BombCount() const { return _bombCount; }
    void SetBombCount(int count) { _bombCount = count; }
    int Direction() const { return _direction; }
    /// The boost is held.
    bool Boosting() const { return _boost; }
    bool CanShoot() const;
    /// Whether drops are allowed (Enable), not the component's own switch.
    bool DropsEnabled() const { return _enabled; }
    float CurrentSpeed() const { return _currentSpeed; }
    float CurrentCooldown() const { return _currentCooldown; }
    /// The drop point's offset from the picture for the current direction.
    engine::Vec3 BombOrigin() const { return _bombOrigin; }
    /// Where a projectile dropped now leaves: the world position of the drop point.
    engine::Vec3 DropPoint() const;
    /// Where a projectile dropped now comes down to the height `groundY`, stepped as the
    /// physics will move it: the launch velocity, gravity, the fixed step. The bird's own
    /// speed plays no part, as it is not given to the projectile.
    engine::Vec3 LandingPoint(float groundY) const;

    void SetDirection(int direction);
    void TurnAround();
    void SetBoost(bool value);
    void Shoot();
    void Reload(bool infinite);
    /// Whether the bird may drop; always releases the boost.
    void Enable(bool value);
    /// Puts the spawn root at the left turning point, flying right.
    void ResetPosition();
    /// Fills the target line with the path this model predicts. No flow of the game calls it.
    void DrawTargetLine();

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    engine::Vec3 PlotTrajectoryAtTime(engine::Vec3 start, engine::Vec3 startVelocity,
                                      float time) const;
    engine::Transform& Root() const;

    Parts _parts;
    int _bombCount = 0;
    bool _enabled = false;
    bool _infiniteAmmo = false;
    float _currentCooldown = 0.0f;
    float _currentSpeed = 0.0f;
    int _direction = 1;
    bool _boost = false;
    engine::Vec3 _bombOrigin;
};

}  // namespace brimble::actors
