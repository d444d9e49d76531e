/*
 * Takes a snapshot of the bird and the pedestrians, then steps an imagined projectile through it
 * to tell where and when a drop comes down. Read fills the snapshot from the live game; Recall
 * replaces only the walkers, so the bird and the gravity stay those of the last Read. Both
 * forecasts run the same flight loop and differ in the test that stops it. They move copies of
 * each walker's pace, so asking again gives the same answer until the snapshot changes.
 */
#include "app/sim/BotWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "data/LevelData.h"
#include "data/RecordLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/GameController.h"

namespace brimble::sim {

namespace {

constexpr float kStep = engine::Engine::kFixedDeltaTime;
// Bounds a flight that neither the stop test nor the floor ends; the forecast then holds the last
// step's position and time.
constexpr int kMaxSteps = 100;

float SpeedOf(data::Human kind, data::HumanState state) {
    const data::HumanData& record = data::RecordLoader::HumanRecord(kind);
    switch (state) {
        case data::HumanState::Walk:
            return record.walkSpeed;
        case data::HumanState::Run:
            return record.runSpeed;
        case data::HumanState::PanicRun:
            return record.panicSpeed;
        case data::HumanState::Zombie:
            return record.zombieSpeed;
        case data::HumanState::Stand:
        case data::HumanState::Angry:
            break;
    }
    return 0.0f;
}

// The soldier tag is tested first, so a soldier is never a goal, even if its type is the level's
// goal type. Police come out as Police only when they are not the goal.
WalkerRole RoleOf(const actors::HumanController& human, const data::LevelData& level) {
    const engine::SceneObject& object = human.Object();
    if (object.CompareTag(data::SoldierTag)) return WalkerRole::Swat;
    // Outside hitCount levels a pedestrian stops being a goal once it is a zombie, and drops to
    // Neutral if it has no police tag.
    const bool goal =
        level.goal == data::LevelGoal::hitCount
            ? human.Type() == level.goalType
            : object.CompareTag(data::HumanTag) && human.State() != data::HumanState::Zombie;
    if (goal) return WalkerRole::Goal;
    return object.CompareTag(data::PoliceTag) ? WalkerRole::Police : WalkerRole::Neutral;
}

/// A walker's x stepped on in fixed steps, turning at its target (then walking on the other
/// way: its next target is the game's own draw).
struct Pace {
    float x;
    float velocity;
    float targetX;
    bool turned = false;
    void Advance(float dt) {
        x += velocity * dt;
        // With x 4.95, velocity 1, target 5 and dt 0.1, x becomes 5.05 and the walker turns. The
        // next step brings it back to 4.95, which is past the target for a negative velocity;
        // without `turned` it would flip again and jitter there.
        if (!turned && ((velocity > 0.0f && x >= targetX) || (velocity < 0.0f && x <= targetX))) {
            velocity = -velocity;
            turned = true;
        }
    }
};

// Measures from the circle's centre to the nearest point of the box; a centre inside the box gives
// distance 0 and touches. The box's x is passed apart from the walker because the walker has moved
// on since the snapshot.
bool Touches(engine::Vec2 p, float radius, float x, const Walker& w) {
    const float bottom = w.y + w.bottom;
    const float cx = std::clamp(p.x, x - w.halfWidth, x + w.halfWidth);
    const float cy = std::clamp(p.y, bottom, bottom + w.height);
    const float dx = p.x - cx;
    const float dy = p.y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

}  // namespace

void BotWorld::Read(const gameplay::GameController& game, const engine::Transform& humanSpawnRoot,
                    engine::Vec3 gravity) {
    _gravity = {gravity.x, gravity.y};
    // With no bird the defaults stand, and dropsEnabled is false.
    _bird = {};
    if (const actors::BirdController* bird = game.Bird()) {
        const engine::Vec3 at = bird->GetTransform().Position();
        const engine::Vec3 origin = bird->BombOrigin();
        _bird.dropPoint = {at.x + origin.x, at.y + origin.y};
        _bird.direction = bird->Direction();
        _bird.speed = bird->CurrentSpeed();
        _bird.baseSpeed = bird->birdData.speed;
        _bird.canShoot = bird->CanShoot();
        _bird.dropsEnabled = bird->DropsEnabled();
    }

    _walkers.clear();
    // Starts at the drop height, so on an empty street a flight ends about one unit below the
    // bird.
    _lowestBottom = _bird.dropPoint.y;
    for (const engine::Transform* child : humanSpawnRoot.Children()) {
        const engine::SceneObject& object = child->Object();
        const auto* human = object.GetComponent<actors::HumanController>();
        if (human == nullptr || object.IsDestroyed() || !object.ActiveInHierarchy()) continue;
        Walker w;
        w.human = human;
        w.id = object.Id();
        w.role = RoleOf(*human, game.CurrentLevel());
        w.state = human->State();
        const engine::Vec3 at = child->Position();
        w.x = at.x;
        w.y = at.y;
        w.velocity = SpeedOf(human->Type(), w.state) * float(human->Direction());
        // The target is in the parent's space, and the difference between world and local x shifts
        // it to the world's: at world 7, local 2, a target of 4 becomes 9. This holds while the
        // parent is moved but not scaled.
        w.targetX = human->TargetX() + (at.x - child->LocalPosition().x);
        if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) {
            w.halfWidth = box->Size().x / 2.0f;
            w.height = box->Size().y;
            w.bottom = box->Offset().y - w.height / 2.0f;
            // x becomes the collider's centre, so halfWidth reaches equally to both sides. The
            // target shifts by the same amount, or the walker would turn too early or too late.
            w.x += box->Offset().x;
            w.targetX += box->Offset().x;
        }
        _lowestBottom = std::min(_lowestBottom, w.y + w.bottom);
        _walkers.push_back(w);
    }
}

int BotWorld::IndexOf(std::uint64_t id) const {
    for (std::size_t i = 0; i < _walkers.size(); ++i)
        if (_walkers[i].id == id) return int(i);
    return -1;
}

float BotWorld::WalkerXAt(const Walker& walker, float seconds) {
    Pace pace{walker.x, walker.velocity, walker.targetX};
    // The last step is cut to what remains of `seconds`, and the small tolerance keeps rounding
    // from adding a sliver of a step. Zero or negative time returns the present x.
    for (float t = 0.0f; t < seconds - 1e-5f; t += kStep)
        pace.Advance(std::min(kStep, seconds - t));
    return pace.x;
}

template <class StopFn>
DropForecast BotWorld::Fly(StopFn stop) const {
    std::vector<Pace> paces;
    paces.reserve(_walkers.size());
    for (const Walker& w : _walkers) paces.push_back({w.x, w.velocity, w.targetX});

    // As the engine runs a fixed step: pedestrians move first, then the physics step
    // (velocity, then position), then contacts.
    engine::Vec2 p = _bird.dropPoint;
    engine::Vec2 v{float(_bird.direction), actors::BirdController::LaunchSpeedY};
    DropForecast forecast;
    for (int step = 1; step <= kMaxSteps; ++step) {
        for (Pace& pace : paces) pace.Advance(kStep);
        v = v + _gravity * kStep;
        p = p + v * kStep;
        forecast.x = p.x;
        forecast.time = float(step) * kStep;
        if (stop(p, paces, forecast)) return forecast;
        // One unit under the lowest collider is more than the projectile's radius, so a falling
        // projectile can touch nobody from here on.
        if (p.y < _lowestBottom - 1.0f) break;
    }
    return forecast;
}

DropForecast BotWorld::ForecastDrop() const {
    return Fly([this](engine::Vec2 p, const std::vector<Pace>& paces, DropForecast& out) {
        for (std::size_t i = 0; i < _walkers.size(); ++i)
            if (Touches(p, ProjectileRadius, paces[i].x, _walkers[i]))
                out.firstTouched.push_back(int(i));
        return !out.firstTouched.empty();
    });
}

DropForecast BotWorld::ForecastAt(const Walker& walker) const {
    // The height of the projectile's centre as its lower edge meets the top of the collider: feet
    // at 0, bottom 0 and height 1.8 give 2.0.
    const float head = walker.y + walker.bottom + walker.height + ProjectileRadius;
    return Fly(
        [head](engine::Vec2 p, const std::vector<Pace>&, DropForecast&) { return p.y <= head; });
}

}  // namespace brimble::sim

namespace brimble::sim {

void BotWorld::Recall(const std::vector<Walker>& earlier, float seconds) {
    constexpr float kNever = std::numeric_limits<float>::max();
    _walkers = earlier;
    _lowestBottom = _bird.dropPoint.y;
    for (Walker& w : _walkers) {
        w.x += w.velocity * seconds;
        // A target out of reach keeps Pace from ever turning this walker.
        w.targetX = w.velocity >= 0.0f ? kNever : -kNever;
        _lowestBottom = std::min(_lowestBottom, w.y + w.bottom);
    }
}

}  // namespace brimble::sim
