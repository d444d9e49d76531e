/*
 * Plays the game screen by predicting where a projectile and the pedestrians will meet. Track
 * records each pedestrian's x once a frame, AheadX turns that trace into a position at the end of
 * the fall, and Hunt and DropUnless compare it with the landing point before pressing the drop
 * button. When no wanted target is in reach, Hunt steers by turning or boosting. The boost is a
 * held control whose state is remembered between frames, so Land has to release it when play ends.
 */
#include "scene/TourPilot.h"

#include <cmath>
#include <optional>
#include <vector>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "gameplay/GameController.h"
#include "scene/ControlNames.h"

namespace brimble::scene {

namespace {
// A projectile falls to head height in about this long, drifting 1 unit/s the bird's way.
constexpr float kFall = 0.17f;
constexpr float kDrift = 1.0f;
constexpr float kAimTolerance = 0.12f;
// Seven positions span six frame intervals, so speed is averaged over a tenth of a second.
constexpr std::size_t kTraceFrames = 7;
constexpr float kFrameRate = 60.0f;
// Turning is for targets well behind; once turned, the bird keeps its way for a while.
constexpr float kTurnDistance = 2.0f;
constexpr int kFramesBetweenTurns = 90;
constexpr float kBoostDistance = 4.0f;
constexpr float kSwatClearance = 1.0f;

// Null when there is no game or no bird. Hunt and DropUnless test for that first, because LandingX
// and Steer use the bird unchecked.
actors::BirdController* FlyingBird() {
    auto* game = gameplay::GameController::Instance();
    return game ? game->Bird() : nullptr;
}

std::vector<actors::HumanController*> Crowd(const GameScene& scene) {
    std::vector<actors::HumanController*> people;
    for (engine::Transform* child : scene.humanSpawnRoot->Children())
        if (auto* human = child->Object().GetComponent<actors::HumanController>())
            people.push_back(human);
    return people;
}
}  // namespace

TourPilot::TourPilot(const GameScene& scene, engine::UIInput& input)
    : _scene(scene), _input(input) {}

bool TourPilot::Ordinary(const actors::HumanController& human) {
    return human.Object().CompareTag(data::HumanTag);
}

// Rebuilds the map from the present crowd, moving old traces over, so entries of pedestrians who
// have left the spawn root disappear. Calling it twice in a frame would add a repeated position
// and make speeds look too low.
void TourPilot::Track() {
    const auto people = Crowd(_scene);
    std::map<const actors::HumanController*, std::deque<float>> kept;
    for (const auto* human : people) {
        auto& xs = kept[human];
        if (auto it = _tracks.find(human); it != _tracks.end()) xs = std::move(it->second);
        xs.push_back(human->GetTransform().Position().x);
        if (xs.size() > kTraceFrames) xs.pop_front();
    }
    _tracks = std::move(kept);
    ++_framesSinceTurn;
}

// With the bird's origin at x 10, no bomb offset and direction 1, the result is 10 + 1 * 0.17 =
// 10.17.
float TourPilot::LandingX() const {
    const auto* bird = FlyingBird();
    const float direction = float(bird->Direction());
    return _scene.birdSpawnRoot->Position().x + bird->BombOrigin().x + direction * kDrift * kFall;
}

// For example, 0.2 units over seven positions is 0.2 * 60 / 6 = 2 units a second, which puts the
// target 0.34 ahead. With fewer than two positions there is no speed to measure, and the divisor
// would be zero, so the present x is used.
float TourPilot::AheadX(const actors::HumanController& human) const {
    const float x = human.GetTransform().Position().x;
    const auto it = _tracks.find(&human);
    if (it == _tracks.end() || it->second.size() < 2) return x;
    const auto& xs = it->second;
    const float speed = (xs.back() - xs.front()) * kFrameRate / float(xs.size() - 1);
    return x + speed * kFall;
}

// The first accepted pedestrian within tolerance settles the frame: it either drops or returns
// false without steering. Otherwise it steers to the predicted x nearest to the bird, not to the
// landing point.
bool TourPilot::Hunt(const Pick& pick) {
    const auto* bird = FlyingBird();
    if (bird == nullptr) return false;
    const float birdX = _scene.birdSpawnRoot->Position().x;
    const float landing = LandingX();
    std::optional<float> nearest;
    for (const auto* human : Crowd(_scene)) {
        if (!pick(*human)) continue;
        const float x = AheadX(*human);
        // A SWAT hit ends the level at once: never drop with one beside the target.
        if (std::fabs(x - landing) <= kAimTolerance) return !SwatNear(landing) && Drop();
        if (!nearest || std::fabs(x - birdX) < std::fabs(*nearest - birdX)) nearest = x;
    }
    if (nearest) Steer(*nearest);
    return false;
}

bool TourPilot::SwatNear(float x) const {
    for (const auto* human : Crowd(_scene))
        if (human->Object().CompareTag(data::SoldierTag) &&
            std::fabs(AheadX(*human) - x) < kSwatClearance)
            return true;
    return false;
}

bool TourPilot::DropUnless(const Pick& avoid, float clearance) {
    if (FlyingBird() == nullptr) return false;
    const float landing = LandingX();
    for (const auto* human : Crowd(_scene))
        if (avoid(*human) && std::fabs(AheadX(*human) - landing) < clearance) return false;
    return Drop();
}

void TourPilot::Land() {
    SetBoost(false);
}

bool TourPilot::Drop() {
    auto* button = _input.Find<engine::Button>(controls::GameShootButton);
    return button != nullptr && _input.CanPress(*button) && _input.Press(*button);
}

// The distance is signed along the flight direction. Flying towards greater x at 8 with a target
// at 5 gives -3, which is beyond the turning distance, so the bird turns if more than 90 frames
// have passed since the last turn.
void TourPilot::Steer(float targetX) {
    const auto* bird = FlyingBird();
    const float ahead = (targetX - _scene.birdSpawnRoot->Position().x) * float(bird->Direction());
    if (ahead < -kTurnDistance && _framesSinceTurn > kFramesBetweenTurns) {
        if (auto* turn = _input.Find<engine::Button>(controls::GameTurnButton);
            turn && _input.Press(*turn))
            _framesSinceTurn = 0;
    }
    SetBoost(ahead > kBoostDistance);
}

// Acts only on a change. If the button is missing or cannot be pressed, the remembered state stays
// as it was, so the next call tries again. Letting go skips the CanPress test, so a disabled
// button can still be released.
void TourPilot::SetBoost(bool on) {
    if (on == _boosting) return;
    auto* boost = _input.Find(controls::GameBoostButton);
    if (boost == nullptr) return;
    if (on && !_input.CanPress(*boost)) return;
    _input.Hold(*boost, on);
    _boosting = on;
}

}  // namespace brimble::scene
