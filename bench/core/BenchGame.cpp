/*
 * Drives one headless game by hand for the benchmarks and hands out plain copies of its state for
 * the floors to work from. The constructor, StartLevel and PhysicsSetup move time on through
 * Frames, so game time follows the number of frames asked for and not the wall clock. PhysicsSetup
 * listens to the physics world through a MotionRecorder while the game plays on, so the game is
 * further along when it returns.
 */
#include "core/BenchGame.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/ContentFolder.h"
#include "gameplay/GameController.h"

namespace brimble::bench {

BenchGame::BenchGame(const std::filesystem::path& dataDir, int level, std::uint64_t seed)
    : _dataDir(dataDir), _previousData(engine::AppPaths::DataDir()) {
    // Emptied first, so that rows left by an earlier run cannot change how this one starts. A file
    // system error throws here, while the destructor ignores it.
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    scene::GameLaunch::Settings settings;
    settings.backend = &_backend;
    settings.dataDir = _dataDir;
    settings.seed = seed;
    settings.startLevel = level;
    // The launch is given a pointer to _backend, which therefore has to outlive it: it is declared
    // before _launch, and the destructor drops the launch first.
    _launch = std::make_unique<scene::GameLaunch>(settings);
    Frames(1);
}

BenchGame::~BenchGame() {
    // Closing the game saves, so it has to end while its data folder still exists and is still the
    // current one.
    _launch.reset();
    engine::AppPaths::SetDataDir(_previousData);
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void BenchGame::StartLevel(bool infiniteAmmo) {
    Scene().gameController->StartGame(data::GameMode::Count);
    // The goal screen's two seconds, and the frame in which play begins.
    Frames(2 * 60 + 1);
    if (infiniteAmmo) Scene().gameController->Bird()->Reload(true);
}

void BenchGame::Frames(int frames) {
    for (int i = 0; i < frames; ++i) Engine().Step(kFrame);
}

bool BenchGame::DropIfReady() {
    actors::BirdController* bird = Scene().gameController->Bird();
    if (!bird || !bird->CanShoot()) return false;
    // Roughly where the drop meets a head: it falls fast and drifts one unit a second.
    constexpr float kFall = 0.17f;
    // With the bird at x 2.0, an origin offset of 0.1 and direction 1, the landing point is 2.0 +
    // 0.1 + 0.17 = 2.27.
    const float landing =
        bird->GetTransform().Position().x + bird->BombOrigin().x + float(bird->Direction()) * kFall;
    bool target = false;
    // The walk goes on after a target is found, because a soldier later in the list can still
    // forbid the drop. For a landing at 4.0, a pedestrian at 4.2 is a target; a soldier at 4.9
    // forbids the drop, one at 5.2 does not.
    for (engine::Transform* child : Scene().humanSpawnRoot->Children()) {
        const auto* human = child->Object().GetComponent<actors::HumanController>();
        if (!human) continue;
        const float distance = std::fabs(child->Position().x - landing);
        const std::string_view tag = data::TagOf(human->Type());
        if (tag == data::SoldierTag && distance < 1.0f) return false;
        target = target || (tag == data::HumanTag && distance < 0.3f);
    }
    if (!target) return false;
    bird->Shoot();
    return true;
}

int BenchGame::CrowdSize() const {
    int n = 0;
    for (engine::Transform* child : Scene().humanSpawnRoot->Children())
        n += child->Object().GetComponent<actors::HumanController>() != nullptr ? 1 : 0;
    return n;
}

namespace {
// Writes down the game's fixed steps as they happen: its teleports by body index, and where
// every body is after each step. A body coming or going spoils the recording.
class MotionRecorder : public engine::PhysicsWorld::StepObserver {
  public:
    explicit MotionRecorder(const b2World& world) {
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) _bodies.push_back(b);
        std::reverse(_bodies.begin(), _bodies.end());  // oldest first, as CaptureBodies
        // The last element is the step still to come: teleports are reported before the step they
        // belong to, then Stepped completes it and opens another.
        steps.emplace_back();
    }
    void Teleported(const b2Body& body, float x, float y) override {
        const auto it = std::find(_bodies.begin(), _bodies.end(), &body);
        if (it == _bodies.end()) {
            // A body that is not in the list has no index among the captured bodies, so its
            // teleport could not be replayed.
            spoiled = true;
            return;
        }
        steps.back().teleports.push_back({int(it - _bodies.begin()), b2Vec2(x, y)});
    }
    void Stepped(const b2World& world, bool zeroStep) override {
        steps.back().zeroStep = zeroStep;
        steps.back().after = floors::CapturePositions(world);
        spoiled = spoiled || steps.back().after.size() != _bodies.size();
        steps.emplace_back();
    }
    std::vector<floors::RecordedStep> steps;  // the last one not made yet
    bool spoiled = false;

  private:
    std::vector<const b2Body*> _bodies;
};
}  // namespace

floors::WorldSetup BenchGame::PhysicsSetup(int steps) {
    auto& physics = Engine().GetSystem<engine::PhysicsWorld>();
    floors::WorldSetup setup;
    setup.gravity = physics.Box2dWorld().GetGravity();
    setup.velocityIterations = engine::PhysicsWorld::kVelocityIterations;
    setup.positionIterations = engine::PhysicsWorld::kPositionIterations;
    // Steps in which a body comes or goes cannot be replayed; the next ones can.
    for (int attempt = 0; attempt < 50 && setup.motion.empty(); ++attempt) {
        // Captured before the recorder sees a step, so the bodies' starting state and the first
        // recorded step belong to the same moment.
        std::vector<floors::BodySetup> bodies = floors::CaptureBodies(physics.Box2dWorld());
        MotionRecorder recorder(physics.Box2dWorld());
        physics.SetStepObserver(&recorder);
        const std::uint64_t first = Engine().FixedStepCount();
        while (Engine().FixedStepCount() < first + std::uint64_t(steps) && !recorder.spoiled)
            Frames(1);
        physics.SetStepObserver(nullptr);
        if (recorder.spoiled) continue;
        // The open step at the back has no positions yet and must not be replayed.
        recorder.steps.pop_back();
        setup.bodies = std::move(bodies);
        setup.motion = std::move(recorder.steps);
    }
    return setup;
}

std::vector<floors::PrefRow> BenchGame::StoredRows() const {
    return PrefRowsOf(*_launch->SqliteStore());
}

std::vector<floors::PrefRow> PrefRowsOf(const engine::MemoryPreferenceStore& store) {
    std::vector<floors::PrefRow> rows;
    for (const auto& [key, value] : store.All()) {
        floors::PrefRow row;
        row.key = key;
        if (const int* number = std::get_if<int>(&value)) {
            row.number = *number;
        } else {
            row.isText = true;
            // A value that is not an int is taken to be text; std::get throws if it holds anything
            // else.
            row.text = std::get<std::string>(value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int DensestLevel() {
    const auto content = engine::HeadlessBackend::ProgramContent();
    const engine::ContentSource::Scope reading(*content);
    int best = data::ConfigProvider::DefaultLevelNumber;
    // Below any real population, so even an empty level can be chosen. Populations of 12, 30 and
    // 30 give level 2; if no level loads, the default number is returned.
    int bestPopulation = -1;
    for (int n = 1; n <= data::ConfigProvider::MaxLevelNumber; ++n) {
        const std::optional<data::LevelData> level = data::ConfigProvider::LoadLevel(n);
        if (level && level->Population() > bestPopulation) {
            best = n;
            bestPopulation = level->Population();
        }
    }
    return best;
}

}  // namespace brimble::bench
