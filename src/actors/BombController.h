#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace brimble::engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace brimble::engine

namespace brimble::actors {

class HumanController;

/// A dropped projectile. Physics moves it; it decides what it struck (the first pedestrian it
/// touches, or else the bottom of the street) and reports exactly that once to the game
/// controller, lets the pedestrian react, splashes, and removes itself a second later.
class BombController : public engine::Component {
  public:
    static constexpr double RemovalDelay = 1.0;
    static constexpr float StruckDrag = 1.0f;

    /// `plume`: the trail on a child object; `drop`: the splash on another child.
    BombController(engine::Animator* plume, engine::Animator* drop);

    /// Still falling: nothing struck yet.
    bool IsActive() const { return _isActive; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    engine::Task ShowPlume();
    void DropOnTarget(HumanController& target);
    void DropOnGround();

    bool _isActive = false;
    engine::Animator* _plume;
    engine::Animator* _drop;
    engine::SpriteRenderer* _sprite = nullptr;
    engine::Rigidbody2D* _body = nullptr;
};

}  // namespace brimble::actors
