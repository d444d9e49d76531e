/*
 * Turns trigger events into one outcome per drop. Touching a pedestrian is a hit, and leaving the
 * location's trigger with nothing struck is a miss; whichever comes first clears _isActive, and
 * later events are ignored. Either way the score is told first, then the sprite gives way to the
 * splash, and the object is destroyed after a delay that leaves the splash time to show.
 */
#include "actors/BombController.h"

#include <cassert>

#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/GameController.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::actors {

namespace {
bool IsPedestrian(const engine::SceneObject& object) {
    return object.CompareTag(data::HumanTag) || object.CompareTag(data::PoliceTag) ||
           object.CompareTag(data::SoldierTag);
}
}  // namespace

BombController::BombController(engine::Animator* plume, engine::Animator* drop)
    : _plume(plume), _drop(drop) {
    assert(_plume && _drop);
}

// Both parts must sit on this same object, as the drop handlers use them unchecked.
void BombController::Awake() {
    _sprite = Object().GetComponent<engine::SpriteRenderer>();
    _body = Object().GetComponent<engine::Rigidbody2D>();
    assert(_sprite && _body);
}

void BombController::OnEnable() {
    _isActive = true;
    _plume->Object().SetActive(false);
    _drop->Object().SetActive(false);
    StartTask(ShowPlume());
}

// The trail stays hidden for the frame in which the projectile appears.
engine::Task BombController::ShowPlume() {
    co_await engine::WaitNextFrame();
    _plume->Object().SetActive(true);
}

void BombController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_isActive) return;
    engine::SceneObject& object = other.Object();
    if (!IsPedestrian(object)) return;
    // Cleared before any call out, so overlapping a second pedestrian cannot score twice.
    _isActive = false;

    auto* target = object.GetComponent<HumanController>();
    assert(target != nullptr && "every pedestrian carries a HumanController");
    // Scoring first: it must see the pedestrian as it was before the hit. While the game
    // closes the game controller may be gone already, and there is nothing left to score.
    if (auto* game = gameplay::GameController::Instance()) game->HandleHit(*target);
    target->HandleHit();
    DropOnTarget(*target);
}

// The projectile falls inside the location's trigger, so leaving it means that it passed everyone.
void BombController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!_isActive || !other.Object().CompareTag("Location")) return;
    _isActive = false;
    if (auto* game = gameplay::GameController::Instance()) game->HandleMiss();  // as above
    DropOnGround();
}

void BombController::DropOnTarget(HumanController& target) {
    _sprite->SetEnabled(false);
    // Not attached to the pedestrian: from the anchor it falls freely, slowed by the drag.
    _body->SetKinematic(false);
    // Drops the launch speed, so that the fall from the anchor starts at rest.
    _body->SetVelocity({0.0f, 0.0f});
    _body->SetLinearDrag(StruckDrag);
    const engine::Vec3 at = target.FxAnchor()->Position();
    GetTransform().SetPosition(at);
    _drop->Object().SetActive(true);
    ui::SoundManager::Instance()->PlayHitFx(at);
    ui::FxManager::Instance()->ShowHitFx();
    GetEngine().Destroy(Object(), RemovalDelay);
}

void BombController::DropOnGround() {
    _sprite->SetEnabled(false);
    ui::SoundManager::Instance()->PlaySplatFx(GetTransform().Position());
    // Kinematic and without velocity, the body stays where it left the street while the splash
    // shows; otherwise gravity would carry it on.
    _body->SetKinematic(true);
    _body->SetVelocity({0.0f, 0.0f});
    _drop->Object().SetActive(true);
    GetEngine().Destroy(Object(), RemovalDelay);
}

}  // namespace brimble::actors
