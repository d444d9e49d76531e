/*
 * Flies the bird by moving its parent along x each fixed step, and drops projectiles made from a
 * template. SetDirection keeps the heading, the picture's mirroring and the drop offset in
 * agreement, so every turn goes through it. Shoot and LandingPoint start from the same DropPoint
 * and launch velocity, which keeps the predicted landing true to the real drop. A new bird has
 * drops disabled and no ammunition, so it needs Enable and a loaded count or infinite ammunition
 * before Shoot does anything.
 */
#include "actors/BirdController.h"

#include <array>
#include <cassert>

#include "data/PlayerData.h"
#include "data/Utils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Device.h"
#include "ui/fx/SoundManager.h"

namespace brimble::actors {

// The target line is not asserted, as it is optional: DrawTargetLine returns early without one.
BirdController::BirdController(data::BirdData bird, data::BombData bomb,
                               data::LocationData location, Parts parts)
    : birdData(bird), bombData(bomb), locationData(location), _parts(std::move(parts)) {
    assert(_parts.bird && _parts.animator && _parts.bombAnchor && _parts.bombTemplate);
}

// The same three conditions that Shoot checks for itself; change them together.
bool BirdController::CanShoot() const {
    return _enabled && (_bombCount > 0 || _infiniteAmmo) && _currentCooldown <= 0.0f;
}

engine::Transform& BirdController::Root() const {
    engine::Transform* parent = GetTransform().Parent();
    assert(parent != nullptr && "a bird flies under the bird spawn root");
    return *parent;
}

void BirdController::Awake() {
    // The drop point and the mirroring follow the direction from the start.
    SetDirection(_direction);
}

void BirdController::OnEnable() {
    _currentSpeed = birdData.speed;
}

void BirdController::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    if (_currentCooldown > 0.0f) _currentCooldown -= dt;

    engine::Transform& root = Root();
    root.TranslateX(_currentSpeed * dt * float(_direction));

    // Not clamped: the bird may pass a turning point by up to one step before it turns.
    const float x = root.LocalPosition().x;
    // With a screen 10 wide and a street 40 long the bird turns at 35 and at 5. The direction is
    // tested too, so a bird still beyond the point after turning does not turn again.
    const float halfWidth = data::Utils::GetScreenWidth() / 2.0f;
    if (_direction >= 1 && x >= locationData.length - halfWidth)
        SetDirection(-1);
    else if (_direction <= 0 && x <= halfWidth)
        SetDirection(1);
}

// Expects 1 or -1, as the value also multiplies the speed: 0 would stop the bird.
void BirdController::SetDirection(int direction) {
    _direction = direction;
    const engine::Vec3 anchor = _parts.bombAnchor->LocalPosition();
    // Worked out from the authored anchor each time, so turns do not add up. An anchor at x -0.5
    // gives 0.5 flying right and -0.5 flying left.
    _bombOrigin = {anchor.x * float(-_direction), anchor.y, 0.0f};
    // The picture faces left when not mirrored.
    _parts.bird->SetFlipX(_direction > 0);
}

void BirdController::TurnAround() {
    SetDirection(-_direction);
}

// Starts from the base speed, so repeated calls do not compound: speed 4 with boost 1.5 gives 6
// however often it is set.
void BirdController::SetBoost(bool value) {
    _boost = value;
    _currentSpeed = birdData.speed * (value ? birdData.boost : 1.0f);
    _parts.animator->SetSpeed(value ? birdData.boost : 1.0f);
}

void BirdController::Shoot() {
    if (!_enabled) return;
    if (_bombCount <= 0 && !_infiniteAmmo) return;
    if (_currentCooldown > 0.0f) return;

    _bombCount -= 1;
    _currentCooldown = birdData.bombCooldown;

    const engine::Vec3 at = DropPoint();
    engine::SceneObject& bomb = GetEngine().Instantiate(_parts.bombTemplate, nullptr, at);
    // The bird's own speed is not added: every drop leaves the same way.
    if (auto* body = bomb.GetComponent<engine::Rigidbody2D>())
        body->SetVelocity({float(_direction), LaunchSpeedY});

    ui::SoundManager::Instance()->PlayShotFx(at);
    if (data::PlayerData::HapticsEnabled())
        engine::Device::Instance().Vibrate(VibrationMilliseconds, VibrationAmplitude);
}

engine::Vec3 BirdController::DropPoint() const {
    return _parts.bird->GetTransform().Position() + _bombOrigin;
}

engine::Vec3 BirdController::LandingPoint(float groundY) const {
    // A projectile keeps the body's defaults (no drag, full gravity) until it strikes.
    const engine::Vec3 g = GetEngine().GetSystem<engine::PhysicsWorld>().Gravity();
    const float h = engine::Time::FixedDeltaTime();
    // Bounds the loop should gravity not bring the projectile down; at a step of 0.02 s this is 20
    // s of flight.
    constexpr int kMaxSteps = 1000;
    engine::Vec3 at = DropPoint();
    engine::Vec3 velocity{float(_direction), LaunchSpeedY, 0.0f};
    for (int i = 0; i < kMaxSteps && at.y > groundY; ++i) {
        // As the physics integrates: the velocity first, then the position.
        const engine::Vec3 before = at;
        velocity = velocity + g * h;
        at = at + velocity * h;
        if (at.y <= groundY) {
            // How far into the last step the ground was crossed: from 0.3 above to 0.1 below gives
            // 0.3 / 0.4 = 0.75 of the step. The divisor is above zero, since the step began above
            // the ground and ended at or below it.
            const float share = (before.y - groundY) / (before.y - at.y);
            return {before.x + (at.x - before.x) * share, groundY, 0.0f};
        }
    }
    // Reached when the drop point is already at or below the ground, or when the steps run out.
    return {at.x, groundY, 0.0f};
}

// Sets the count to a full load rather than adding to what is left; a running cooldown goes on.
void BirdController::Reload(bool infinite) {
    _infiniteAmmo = infinite;
    _bombCount = birdData.bombCount;
}

// Only drops depend on this flag: a disabled bird keeps flying, at its base speed.
void BirdController::Enable(bool value) {
    _enabled = value;
    SetBoost(false);
}

void BirdController::ResetPosition() {
    engine::Transform& root = Root();
    const engine::Vec3 local = root.LocalPosition();
    root.SetLocalPosition({data::Utils::GetScreenWidth() / 2.0f, local.y, 0.0f});
    _currentSpeed = birdData.speed;
    SetDirection(1);
}

void BirdController::DrawTargetLine() {
    if (!_parts.targetLine) return;
    const engine::Vec3 velocity{(bombData.impulse.x + _currentSpeed) * float(_direction),
                                bombData.impulse.y, 0.0f};
    // Points 0.075 s apart from time 0, so the last of the 20 lies at 19 * 0.075 = 1.425 s.
    std::array<engine::Vec3, TargetLinePoints> points;
    for (int i = 0; i < TargetLinePoints; ++i)
        points[std::size_t(i)] =
            PlotTrajectoryAtTime(_bombOrigin, velocity, float(i) * TargetLineStep);
    _parts.targetLine->SetPositions(points);
}

engine::Vec3 BirdController::PlotTrajectoryAtTime(engine::Vec3 start, engine::Vec3 startVelocity,
                                                  float time) const {
    const engine::Vec3 g = GetEngine().GetSystem<engine::PhysicsWorld>().Gravity();
    return start + startVelocity * time + g * (0.5f * time * time);
}

}  // namespace brimble::actors
