/*
 * Walks a pedestrian back and forth between random targets and moves it through its states as it
 * is hit. A state change sets the speed, whether fixed steps are needed, a new target and the
 * animation together, so states are set through SetInitialState or SetState. Each fixed step goes
 * through Move, which turns round at the target, or when a panicked pedestrian has run too far
 * from the bird. HandleHit picks the next state from a table and updates the pips.
 */
#include "actors/HumanController.h"

#include <cassert>
#include <cmath>
#include <optional>

#include "actors/BirdController.h"
#include "data/HumanTags.h"
#include "data/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameController.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::actors {

using data::HumanState;

namespace {
// The state a hit leads to, and the tag for which it does not happen.
struct Reaction {
    HumanState next;
    std::string_view exceptTag;
};

// An ordinary walker goes Walk, Angry, PanicRun, Zombie in three hits, and a fourth changes
// nothing. A police officer stops at PanicRun, and a soldier who is walking stays so.
std::optional<Reaction> ReactionTo(HumanState state) {
    switch (state) {
        case HumanState::Stand:
        case HumanState::Walk:
        case HumanState::Run:
            return Reaction{HumanState::Angry, data::SoldierTag};
        case HumanState::Angry:
            return Reaction{HumanState::PanicRun, data::SoldierTag};
        case HumanState::PanicRun:
            return Reaction{HumanState::Zombie, data::PoliceTag};
        case HumanState::Zombie:
            return std::nullopt;
    }
    // For a value outside the enum. The switch has no default, so a compiler can warn when a new
    // state is not handled.
    return std::nullopt;
}
}  // namespace

HumanController::HumanController(data::HumanData humanData, data::LocationData locationData,
                                 Parts parts)
    : _humanData(humanData), _locationData(locationData), _parts(parts) {
    assert(_parts.human && _parts.fxAnchor && _parts.animator && _parts.pointer);
}

// Unlike SetState this plays the animation directly, as there is no earlier state to move on from.
// The heading is chosen before UpdateTarget, which picks a target ahead and may turn the
// pedestrian back.
void HumanController::SetInitialState(HumanState state) {
    _state = state;
    _speed = GetSpeed();
    TakeFixedStepsWhileMoving();
    if (engine::Random::Value() > 0.5f) {
        _direction = 1;
        _parts.human->SetFlipX(false);
    } else {
        _direction = -1;
        _parts.human->SetFlipX(true);
    }
    UpdateTarget();
    // A random phase, so that pedestrians do not move in step.
    _parts.animator->Play(data::ToString(state), 0, engine::Random::Value());
}

// The state goes first, since GetSpeed reads it.
void HumanController::SetState(HumanState state) {
    _state = state;
    _speed = GetSpeed();
    TakeFixedStepsWhileMoving();
    UpdateTarget();
    _parts.animator->SetTrigger(data::ToString(state));
}

void HumanController::TakeFixedStepsWhileMoving() {
    // A pedestrian who neither walks nor runs has nothing to do in a fixed step.
    GetEngine().SetFixedUpdateIdle(*this, !Moves());
}

void HumanController::Mirror() {
    _parts.human->SetFlipX(_direction < 0);
}

void HumanController::Reverse() {
    _direction = -_direction;
    Mirror();
}

// Picks a target at least half a screen ahead and half a screen from the street's ends, reversing
// first if there is no room. With a screen 10 wide and a street 40 long, a pedestrian at 32
// heading right has only 3 left before 35, so it turns and gets a target between 5 and 27. The
// street must be at least two screens long, or neither side may have room.
void HumanController::UpdateTarget() {
    const float h = data::Utils::GetScreenWidth() / 2.0f;
    const float length = _locationData.length;
    const float x = GetTransform().LocalPosition().x;
    if (_direction >= 1 && length - h - x < h)
        Reverse();
    else if (_direction <= -1 && x - h < h)
        Reverse();

    if (_direction >= 1)
        _targetX = engine::Random::Range(x + h, length - h);
    else
        _targetX = engine::Random::Range(h, x - h);
}

float HumanController::GetSpeed() const {
    switch (_state) {
        case HumanState::Stand:
            return 0.0f;
        case HumanState::Walk:
            return _humanData.walkSpeed;
        case HumanState::Run:
            return _humanData.runSpeed;
        case HumanState::Angry:
            return 0.0f;
        case HumanState::PanicRun:
            return _humanData.panicSpeed;
        case HumanState::Zombie:
            return _humanData.zombieSpeed;
    }
    return 0.0f;
}

float HumanController::GetDistanceToBird() const {
    const gameplay::GameController* game = gameplay::GameController::Instance();
    const BirdController* bird = game ? game->Bird() : nullptr;
    // With no bird the distance counts as zero, so a panicked pedestrian is not turned back for
    // having fled too far.
    if (!bird) return 0.0f;
    return std::fabs(GetTransform().LocalPosition().x - bird->GetTransform().Position().x);
}

void HumanController::Awake() {
    GetEngine().SetFixedUpdateBatch(*this, &HumanController::MoveCrowd);
}

// The cast is unchecked, so the batch may hold nothing but HumanControllers.
void HumanController::MoveCrowd(engine::Component* const* walkers, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) static_cast<HumanController*>(walkers[i])->Move();
}

// The same step as in the batch, so a pedestrian moves alike whichever way it is called.
void HumanController::FixedUpdate() {
    Move();
}

void HumanController::Move() {
    if (!Moves()) return;
    const float dt = engine::Time::FixedDeltaTime();
    engine::Transform& transform = GetTransform();
    transform.TranslateX(_speed * dt * float(_direction));

    const float x = transform.LocalPosition().x;
    const bool reachedTarget =
        (_direction >= 1 && x >= _targetX) || (_direction <= -1 && x <= _targetX);
    const bool fledTooFar =
        _state == HumanState::PanicRun &&
        GetDistanceToBird() > PanicTurnDistanceFactor * data::Utils::GetScreenWidth();
    if (!reachedTarget && !fledTooFar) return;

    _direction = -_direction;
    // Must follow the flip, as the target is chosen ahead of the new direction. It can reverse
    // once more when that side is short, so the picture is mirrored only afterwards.
    UpdateTarget();
    Mirror();
    // The extra move keeps the pedestrian from stopping on its target.
    transform.TranslateX(2.0f * _speed * dt * float(_direction));
}

void HumanController::HandleHit() {
    if (const auto reaction = ReactionTo(_state);
        reaction && !Object().CompareTag(reaction->exceptTag)) {
        // Before ShowPips, which reads the new state.
        SetState(reaction->next);
        ShowPips();
        if (reaction->next == HumanState::Zombie) {
            const engine::Vec3 at = _parts.fxAnchor->Position();
            if (auto* sound = ui::SoundManager::Instance()) sound->PlayZombieFx(at);
            if (auto* fx = ui::FxManager::Instance()) fx->ShowZombieFx(at);
        }
    }
    // Every hit flashes, even one that leaves the state as it was.
    _parts.animator->SetTrigger("Flash");
}

void HumanController::ShowPips() {
    if (!_parts.pips) return;
    // Only someone who can still become a zombie, on a level that counts zombies.
    const auto* game = gameplay::GameController::Instance();
    const bool zombieGoal = game && game->GameMode() == data::GameMode::Count &&
                            game->CurrentLevel().goal == data::LevelGoal::zombieCount;
    // The hits taken so far are read back from the state: Angry means one, PanicRun two. Any other
    // state gives 0, which hides the pips, so they go when the pedestrian becomes a zombie.
    const int hits = _state == HumanState::Angry ? 1 : _state == HumanState::PanicRun ? 2 : 0;
    // Police are left out because their reactions end before Zombie.
    const bool shown = zombieGoal && hits > 0 && !Object().CompareTag(data::PoliceTag);
    _parts.pips->SetEnabled(shown);
    if (shown) _parts.pips->SetPicture(hits == 1 ? "hit_pips_1" : "hit_pips_2");
}

// Also false while a parent object is inactive, even if the pointer itself is switched on.
bool HumanController::Marked() const {
    return _parts.pointer->Object().ActiveInHierarchy();
}

void HumanController::EnablePointer(bool enable) {
    _parts.pointer->Object().SetActive(enable);
    // A random phase, so that several pointers do not move in step.
    if (enable) _parts.pointer->Play("Pointer", 0, engine::Random::Value());
}

}  // namespace brimble::actors
