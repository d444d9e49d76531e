/*
 * Turns the fall of one projectile into a single hit or a single miss. Entering a pedestrian's
 * trigger is a hit and leaving the "Location" trigger is a miss; whichever comes first clears the
 * active flag, so contacts during the removal delay count for nothing. Both outcomes hide the
 * picture, show the splash and schedule the object's destruction.
 */
#include "actors/BombController.h"

#include <cassert>

#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::actors {

namespace {
// A new kind of pedestrian needs its tag here, or projectiles pass through it.
bool IsPedestrian(const platform::SceneObject& object) {
    return object.CompareTag(data::HumanTag) || object.CompareTag(data::PoliceTag) ||
           object.CompareTag(data::SoldierTag);
}
}  // namespace

BombController::BombController(platform::Animator* plume, platform::Animator* drop)
    : _plume(plume), _drop(drop) {
    assert(_plume && _drop);
}

void BombController::Awake() {
    _sprite = Object().GetComponent<platform::SpriteRenderer>();
    _body = Object().GetComponent<platform::Rigidbody2D>();
    assert(_sprite && _body);
}

void BombController::OnEnable() {
    _isActive = true;
    // Both children start hidden: ShowPlume brings the trail on a frame later, and the splash
    // waits for a strike.
    _plume->Object().SetActive(false);
    _drop->Object().SetActive(false);
    StartTask(ShowPlume());
}

platform::Task BombController::ShowPlume() {
    co_await platform::WaitNextFrame();
    _plume->Object().SetActive(true);
}

void BombController::OnTriggerEnter2D(platform::Collider2D& other) {
    if (!_isActive) return;
    platform::SceneObject& object = other.Object();
    if (!IsPedestrian(object)) return;
    // Cleared before anything is reported, so a second pedestrian touched in the same step cannot
    // score again.
    _isActive = false;

    auto* target = object.GetComponent<HumanController>();
    assert(target != nullptr && "every pedestrian carries a HumanController");
    // Scoring first: it must see the pedestrian as it was before the hit. While the game
    // closes the game controller may be gone already, and there is nothing left to score.
    if (auto* game = gameplay::GameController::Instance()) game->HandleHit(*target);
    target->HandleHit();
    DropOnTarget(*target);
}

void BombController::OnTriggerExit2D(platform::Collider2D& other) {
    // Leaving rather than touching the street's trigger is the miss, so a pedestrian can be struck
    // at any point of the way down.
    if (!_isActive || !other.Object().CompareTag("Location")) return;
    _isActive = false;
    if (auto* game = gameplay::GameController::Instance()) game->HandleMiss();  // as above
    DropOnGround();
}

void BombController::DropOnTarget(HumanController& target) {
    _sprite->SetEnabled(false);
    // Not attached to the pedestrian: from the anchor it falls freely, slowed by the drag.
    _body->SetKinematic(false);
    // Drops the speed of the fall, so the splash starts from rest at the anchor.
    _body->SetVelocity({0.0f, 0.0f});
    _body->SetLinearDrag(StruckDrag);
    const platform::Vec3 at = target.FxAnchor()->Position();
    GetTransform().SetPosition(at);
    _drop->Object().SetActive(true);
    ui::SoundManager::Instance()->PlayHitFx(at);
    ui::FxManager::Instance()->ShowHitFx();
    GetEngine().Destroy(Object(), RemovalDelay);
}

void BombController::DropOnGround() {
    _sprite->SetEnabled(false);
    // Unlike after a hit, the body must stay put: kinematic and without velocity, it is not pulled
    // on by gravity.
    _body->SetKinematic(true);
    _body->SetVelocity({0.0f, 0.0f});
    _drop->Object().SetActive(true);
    GetEngine().Destroy(Object(), RemovalDelay);
}

}  // namespace brimble::actors
