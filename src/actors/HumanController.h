#pragma once

#include <cstddef>

#include "data/Enums.h"
#include "data/HumanData.h"
#include "data/LocationData.h"
#include "engine/core/Component.h"

namespace brimble::engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace brimble::engine

namespace brimble::actors {

/// A pedestrian. In the moving states it walks towards a random turning point and picks the
/// next one there; each hit moves it one step along calm -> angry -> panic -> zombie (police
/// stop at panic, SWAT never change). It can show a pointer marking it as a goal target.
class alignas(64) HumanController : public engine::Component {
  public:
    static constexpr float PanicTurnDistanceFactor = 0.75f;

    /// The parts of the pedestrian's template the controller works with.
    struct Parts {
        engine::SpriteRenderer* human = nullptr;  // faces right unmirrored
        engine::Transform* fxAnchor = nullptr;
        engine::Animator* animator = nullptr;  // a state and a trigger per HumanState, "Flash"
        engine::Animator* pointer = nullptr;   // on a child; its state is "Pointer"
        /// Over the head: the hits taken on the way to becoming a zombie, on the levels whose
        /// goal is zombies (optional).
        engine::SpriteRenderer* pips = nullptr;
    };

    HumanController(data::HumanData humanData, data::LocationData locationData, Parts parts);

    data::Gender Gender() const { return _humanData.gender; }
    data::Human Type() const { return _humanData.type; }
    data::HumanState State() const { return _state; }
    engine::Transform* FxAnchor() const { return _parts.fxAnchor; }
    int CoinsPerHit() const { return _humanData.coinsPerHit; }
    int Direction() const { return _direction; }
    float TargetX() const { return _targetX; }

    /// Puts a new pedestrian in its first state: random facing, first target, random phase.
    void SetInitialState(data::HumanState state);
    /// The reaction to being struck (after the game controller has scored the hit).
    void HandleHit();
    void EnablePointer(bool enable);
    /// The pips over the head as the state and the level's goal say (hidden but on the way to
    /// a zombie).
    void ShowPips();
    /// Marked as a target of the level's goal (its pointer shows).
    bool Marked() const;

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    /// The crowd's fixed step: one loop over the walkers, in frame order.
    static void MoveCrowd(engine::Component* const* walkers, std::size_t count);
    void Move();
    void SetState(data::HumanState state);
    bool Moves() const {
        return _state != data::HumanState::Stand && _state != data::HumanState::Angry;
    }
    /// Off the fixed steps while the state does not move.
    void TakeFixedStepsWhileMoving();
    void UpdateTarget();
    float GetSpeed() const;
    float GetDistanceToBird() const;
    void Reverse();
    void Mirror();

    // What every fixed step reads comes first, on the component's own cache line.
    data::HumanState _state = data::HumanState::Stand;
    int _direction = 1;
    float _targetX = 0.0f;
    float _speed = 0.0f;  // GetSpeed() of the state
    data::HumanData _humanData;
    data::LocationData _locationData;
    Parts _parts;
};

}  // namespace brimble::actors
