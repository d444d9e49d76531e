#include "app/sim/BotPilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/BirdController.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "gameplay/GameController.h"
#include "scene/ControlNames.h"
#include "scene/GameScene.h"

namespace brimble::sim {

namespace {

// A decent player's hands and eyes: how early or late the drop is pressed (seconds), how far
// ahead of a walking target they lead it (seconds of its walk), and how far off the eye judges
// a spot (world units).
constexpr double kTimingSigma = 0.1;
constexpr double kLeadSigma = 0.12;
constexpr double kJudgeSigma = 0.1;
// The aim point may be passed by this much and still be taken (a late press).
constexpr float kLateWindow = 0.3f;
// Turn back once the target is this far behind the drop point; not twice within the pause.
constexpr float kBehind = 1.2f;
constexpr double kTurnPause = 0.6;
// Boost while the target is far ahead, and let go in time to aim.
constexpr float kBoostFrom = 5.0f;
constexpr float kBoostUntil = 2.5f;
constexpr float kSlowGain = 0.8f;
constexpr float kSlowGainFrom = 0.4f;
constexpr double kMaxAimSigmas = 2.5;
// How close SWAT (or police that are not the goal) may be to a drop; a bold player, after
// several passes held back, only keeps them out of the projectile's reach.
constexpr float kDangerMargin = 0.6f;
constexpr float kBoldMargin = 0.1f;
constexpr int kVetoesBeforeBold = 3;
constexpr int kVetoesBeforeGivingUp = 6;
constexpr double kTargetPatience = 20.0;

bool IsZombieLevel(const gameplay::GameController& game) {
    return game.CurrentLevel().goal == data::LevelGoal::zombieCount;
}

}  // namespace

BotPilot::BotPilot(std::uint64_t seed, PlayerKind player) : _random(seed ^ 0x9E3779B97F4A7C15ull) {
    if (player == PlayerKind::Human) {
        _human.emplace(seed);
        _sightDelay = _human->DrawSightDelay();
    }
}

void BotPilot::Fly(const scene::GameScene& scene, engine::UIInput& input, double now) {
    const gameplay::GameController* game = scene.gameController;
    if (game == nullptr || game->Bird() == nullptr || scene.humanSpawnRoot == nullptr) return;
    const engine::Vec3 gravity = game->GetEngine().GetSystem<engine::PhysicsWorld>().Gravity();
    BotWorld world;
    world.Read(*game, *scene.humanSpawnRoot, gravity);
    if (_human) world = _sight.Look(world, now, _sightDelay);
    _zombieLevel = IsZombieLevel(*game);
    const BirdView& bird = world.Bird();
    // The bird turns by itself at either end of the street. That is a turn as much as one the
    // bot makes: without the pause after it, a target just inside the end that an aim error
    // puts behind the drop either way would have the bird turned straight back, over and over.
    if (_seenDirection != 0 && bird.direction != _seenDirection) _lastTurn = now;
    _seenDirection = bird.direction;
    auto* shoot = input.Find<engine::Button>(scene::controls::GameShootButton);
    auto* turn = input.Find<engine::Button>(scene::controls::GameTurnButton);
    engine::Selectable* boost = input.Find(scene::controls::GameBoostButton);
    if (!bird.dropsEnabled) {
        SetBoost(input, boost, false);
        return;
    }

    const int index = ChooseTarget(world, now);
    if (index < 0) {
        SetBoost(input, boost, false);
        return;
    }
    const Walker& target = world.Walkers()[std::size_t(index)];
    const DropForecast at = world.ForecastAt(target);
    if (!_aimDrawn) DrawAimError();
    // How far ahead of the drop the player believes the target is: the truth, off by their
    // misjudgement. They steer and press by that belief.
    const float ahead = (BotWorld::WalkerXAt(target, at.time) - at.x) * float(bird.direction) -
                        AimError(world, target, at.time);

    if (ahead < -kBehind && now - _lastTurn > kTurnPause && turn != nullptr && input.Press(*turn)) {
        _lastTurn = now;
        _seenDirection = -bird.direction;
        _vetoedThisPass = false;
        // A person judges each pass afresh; kept, a large misjudgement would hold the bird
        // turning to and fro over its target.
        if (_human) _aimDrawn = false;
        SetBoost(input, boost, false);
        return;
    }
    // Without the boost the bird would not gain on a target that walks away from it.
    const float gaining = bird.baseSpeed - target.velocity * float(bird.direction);
    if (ahead > kBoostFrom || (ahead > kSlowGainFrom && gaining < kSlowGain))
        SetBoost(input, boost, true);
    else if (ahead < kBoostUntil && (gaining >= kSlowGain || ahead <= 0.0f))
        SetBoost(input, boost, false);

    bool inWindow = ahead <= 0.0f && ahead > -kLateWindow;
    // A person's error is a time, so its distance jumps when the boost is let go; whoever saw
    // the moment come and go in one look presses at once, late.
    if (_human && _lastAhead && *_lastAhead > 0.0f && ahead <= 0.0f) inWindow = true;
    _lastAhead = ahead;
    if (!inWindow) {
        _vetoedThisPass = false;
        return;
    }
    if (!bird.canShoot || shoot == nullptr) return;
    if (Vetoed(world, target, at, _target.vetoes >= kVetoesBeforeBold)) {
        if (!_vetoedThisPass) ++_target.vetoes;
        _vetoedThisPass = true;
        return;
    }
    if (input.Press(*shoot)) {
        ++_drops;
        _aimDrawn = false;
    }
}

void BotPilot::Land(engine::UIInput& input) {
    if (_boosting) {
        if (engine::Selectable* boost = input.Find(scene::controls::GameBoostButton))
            input.Hold(*boost, false);
    }
    _boosting = false;
    _target = {};
    _aimDrawn = false;
    _vetoedThisPass = false;
    _sight.Forget();
    _lastAhead.reset();
    _seenDirection = 0;
}

int BotPilot::ChooseTarget(const BotWorld& world, double now) {
    const int current = world.IndexOf(_target.id);
    if (current >= 0) {
        const Walker& w = world.Walkers()[std::size_t(current)];
        const bool valid = w.role == WalkerRole::Goal;
        // In a zombie level the hits on one pedestrian add up, so it is kept unless danger
        // keeps guarding it; elsewhere any goal will do, and one out of reach is let go.
        const bool patient = _target.vetoes < kVetoesBeforeGivingUp &&
                             (_zombieLevel || now - _target.since < kTargetPatience);
        if (valid && patient) return current;
        if (valid) _givenUp = _target.id;
    }
    int best = -1;
    float bestCost = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < world.Walkers().size(); ++i) {
        const Walker& w = world.Walkers()[i];
        if (w.role != WalkerRole::Goal) continue;
        float cost = Cost(world, w);
        if (w.id == _givenUp) cost += 30.0f;
        if (cost < bestCost) {
            bestCost = cost;
            best = int(i);
        }
    }
    _target = {best >= 0 ? world.Walkers()[std::size_t(best)].id : 0, now, 0};
    _aimDrawn = false;
    _vetoedThisPass = false;
    _lastAhead.reset();
    return best;
}

float BotPilot::Cost(const BotWorld& world, const Walker& walker) const {
    const BirdView& bird = world.Bird();
    const float dx = walker.x - bird.dropPoint.x;
    float seconds = std::fabs(dx) / std::max(bird.baseSpeed, 0.1f);
    if (dx * float(bird.direction) < 0.0f) seconds += 0.5f;
    if (_zombieLevel) {
        if (walker.state == data::HumanState::PanicRun)
            seconds -= 8.0f;
        else if (walker.state == data::HumanState::Angry)
            seconds -= 4.0f;
    }
    for (const Walker& other : world.Walkers()) {
        const float gap = std::fabs(other.x - walker.x);
        if (other.role == WalkerRole::Swat && gap < 1.5f) seconds += 6.0f;
        if (other.role == WalkerRole::Police && gap < 1.0f) seconds += 2.0f;
    }
    return seconds;
}

bool BotPilot::Vetoed(const BotWorld& world, const Walker& target, const DropForecast& at,
                      bool bold) const {
    const float targetTop = target.y + target.bottom + target.height;
    for (const Walker& w : world.Walkers()) {
        if (&w == &target) continue;
        const float gap = std::fabs(BotWorld::WalkerXAt(w, at.time) - at.x);
        const float reach = w.halfWidth + BotWorld::ProjectileRadius;
        if (w.role == WalkerRole::Swat || w.role == WalkerRole::Police) {
            if (gap < reach + (bold ? kBoldMargin : kDangerMargin)) return true;
        } else if (w.role == WalkerRole::Neutral) {
            // Standing further back, it is struck first.
            if (gap < reach && w.y + w.bottom + w.height >= targetTop) return true;
        }
    }
    return false;
}

void BotPilot::SetBoost(engine::UIInput& input, engine::Selectable* boost, bool on) {
    if (on == _boosting || boost == nullptr) return;
    const bool changed = input.Hold(*boost, on);
    _boosting = on ? changed : false;
}

void BotPilot::DrawAimError() {
    _aimDrawn = true;
    if (_human) {
        // Each drop is a new look and a new press.
        _sightDelay = _human->DrawSightDelay();
        _human->DrawPress();
        return;
    }
    _aimSigmas = std::clamp(_random.Gaussian(), -kMaxAimSigmas, kMaxAimSigmas);
}

float BotPilot::AimError(const BotWorld& world, const Walker& target, float fallTime) const {
    // A timing error shows as a distance in proportion to how fast bird and target close.
    const BirdView& bird = world.Bird();
    const double closing = std::fabs(bird.speed * float(bird.direction) - target.velocity);
    if (_human)
        return _human->PressError(float(closing), target.velocity, fallTime + float(_sightDelay));
    const double lead = kLeadSigma * std::fabs(target.velocity);
    return float(_aimSigmas * std::sqrt(kTimingSigma * closing * kTimingSigma * closing +
                                        lead * lead + kJudgeSigma * kJudgeSigma));
}

}  // namespace brimble::sim
