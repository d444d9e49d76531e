#pragma once

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace brimble::platform {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace brimble::platform

namespace brimble::actors {

class HumanController;

/// A dropped projectile. Physics moves it; it decides what it struck (the first pedestrian it
/// touches, or else the bottom of the street) and reports exactly that once to the game
/// controller, lets the pedestrian react, splashes, and removes itself a second later.
class BombController : public platform::Component {
  public:
    static constexpr double RemovalDelay = 1.0;
    static constexpr float StruckDrag = 1.0f;

    /// `plume`: the trail on a child object; `drop`: the splash on another child.
    BombController(platform::Animator* plume, platform::Animator* drop);

    /// Still falling: nothing struck yet.
    bool IsActive() const { return _isActive; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

  private:
    platform::Task ShowPlume();
    void DropOnTarget(HumanController& target);
    void DropOnGround();

    bool _isActive = false;
    platform::Animator* _plume;
    platform::Animator* _drop;
    platform::SpriteRenderer* _sprite = nullptr;
    platform::Rigidbody2D* _body = nullptr;
};

}  // namespace brimble::actors
