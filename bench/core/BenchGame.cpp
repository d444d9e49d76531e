#include "core/BenchGame.h"

#include <cmath>
#include <map>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "data/RecordLoader.h"
#include "gameplay/GameController.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace brimble::bench {

BenchGame::BenchGame(const std::filesystem::path& dataDir, int level, std::uint64_t seed)
    : _dataDir(dataDir), _previousData(platform::AppPaths::DataDir()) {
    std::filesystem::remove_all(_dataDir);
    std::filesystem::create_directories(_dataDir);
    data::RecordLoader::ClearCache();
    scene::GameLaunch::Settings settings;
    settings.backend = &_backend;
    settings.dataDir = _dataDir;
    settings.seed = seed;
    settings.startLevel = level;
    _launch = std::make_unique<scene::GameLaunch>(settings);
    Frames(1);
}

BenchGame::~BenchGame() {
    _launch.reset();
    platform::AppPaths::SetDataDir(_previousData);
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
    const float landing =
        bird->GetTransform().Position().x + bird->BombOrigin().x + float(bird->Direction()) * kFall;
    bool target = false;
    for (platform::Transform* child : Scene().humanSpawnRoot->Children()) {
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
    for (platform::Transform* child : Scene().humanSpawnRoot->Children())
        n += child->Object().GetComponent<actors::HumanController>() != nullptr ? 1 : 0;
    return n;
}

std::vector<floors::BodySpec> BenchGame::PhysicsBodies() {
    // Where every collider's object is before and after one fixed step gives its velocity,
    // whether a Rigidbody2D or the game's own code moves it.
    std::vector<platform::Collider2D*> colliders;
    Engine().FindComponents(colliders);
    std::map<const platform::SceneObject*, platform::Vec2> before;
    for (platform::Collider2D* c : colliders)
        if (c->IsActiveAndEnabled()) before[&c->Object()] = c->GetTransform().Position().XY();
    const std::uint64_t steps = Engine().FixedStepCount();
    while (Engine().FixedStepCount() == steps) Frames(1);
    const float dt = float(Engine().FixedStepCount() - steps) * platform::Engine::kFixedDeltaTime;

    std::vector<floors::BodySpec> bodies;
    for (platform::Collider2D* c : colliders) {
        if (!c->IsActiveAndEnabled() || c->Object().IsDestroyed()) continue;
        const auto it = before.find(&c->Object());
        if (it == before.end()) continue;
        const platform::Vec2 at = c->GetTransform().Position().XY();
        floors::BodySpec spec;
        const auto* body = c->Object().GetComponent<platform::Rigidbody2D>();
        spec.dynamic = body && body->IsActiveAndEnabled() && !body->IsKinematic();
        spec.x = at.x;
        spec.y = at.y;
        spec.vx = (at.x - it->second.x) / dt;
        spec.vy = (at.y - it->second.y) / dt;
        spec.offsetX = c->Offset().x;
        spec.offsetY = c->Offset().y;
        if (const auto* box = dynamic_cast<const platform::BoxCollider2D*>(c)) {
            spec.width = box->Size().x;
            spec.height = box->Size().y;
        } else if (const auto* circle = dynamic_cast<const platform::CircleCollider2D*>(c)) {
            spec.circle = true;
            spec.radius = circle->Radius();
        }
        bodies.push_back(spec);
    }
    return bodies;
}

std::vector<floors::PrefRow> BenchGame::StoredRows() const {
    std::vector<floors::PrefRow> rows;
    for (const auto& [key, value] : _launch->SqliteStore()->All()) {
        floors::PrefRow row;
        row.key = key;
        if (const int* number = std::get_if<int>(&value)) {
            row.number = *number;
        } else {
            row.isText = true;
            row.text = std::get<std::string>(value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int DensestLevel() {
    int best = data::ConfigProvider::DefaultLevelNumber;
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
