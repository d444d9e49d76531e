#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actors/BirdController.h"
#include "actors/BombController.h"
#include "actors/HumanController.h"
#include "backends/headless/HeadlessAudioOutput.h"
#include "backends/headless/HeadlessDevice.h"
#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "data/Utils.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "gameplay/GameController.h"
#include "scene/GameScene.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::test {

using data::FailReason;
using data::GameMode;
using data::GameScreen;
using data::HumanState;

/// The whole game scene on a fresh engine, a memory preference store, a headless device and
/// audio, a private data folder and a private copy of the content whose levels a test may
/// rewrite. Frames are exactly 1/60 s; the random source starts from a fixed seed.
class GameFixture : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 20241223;

    GameFixture() {
        static int counter = 0;
        _root =
            std::filesystem::temp_directory_path() /
            ("brimble-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "data");
        std::filesystem::create_directories(_root / "content");
        std::filesystem::copy(std::filesystem::path(BRIMBLE_CONTENT_DIR) / "Config",
                              _root / "content" / "Config",
                              std::filesystem::copy_options::recursive);
        _content.emplace(_root / "content");
        _reading.emplace(*_content);
        engine::ServiceContext::Services services;
        services.dataDir = _root / "data";
        services.seed = kSeed;
        services.device = &device;
        services.audio = &audio;
        services.store = &store;
        _services.emplace(services);
    }

    ~GameFixture() override {
        _engine.reset();  // saves the player data into the store, which must still be there
        _services.reset();
        _reading.reset();
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    /// The private copy of the content.
    std::filesystem::path ContentDir() const { return _root / "content"; }

    /// Replaces level `number`'s record with `json`.
    void WriteLevel(int number, const std::string& json) {
        std::ofstream(_root / "content" / "Config" / "Levels" /
                      ("Level" + std::to_string(number) + ".json"))
            << json;
    }

    /// Builds the scene and runs the first frame, which runs the game's start-up.
    void Launch() {
        Build();
        Frames(1);
    }
    /// Builds the scene only: everything has woken, nothing has started.
    void Build() {
        _engine = std::make_unique<engine::Engine>();
        // As the launch does: the engine's advert network answers by the policy.
        _engine->GetSystem<engine::LocalAdvertNetwork>().SetPolicy(adPolicy);
        scene = scene::BuildGameScene(*_engine);
    }

    /// The text of an analytics outbox ("metrics.jsonl", ...).
    std::string Outbox(const char* name) const {
        std::ifstream in(engine::AppPaths::DataDir() / "analytics" / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Closes the game: the engine goes, and the game controller saves as it is destroyed.
    void Shutdown() { _engine.reset(); }

    engine::Engine& Engine() { return *_engine; }
    gameplay::GameController& Game() { return *scene.gameController; }
    actors::BirdController& Bird() { return *Game().Bird(); }
    ui::UIManager& Screens() { return *scene.uiManager; }
    float W() const { return data::Utils::GetScreenWidth(); }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) _engine->Step(1.0 / 60.0);
    }
    /// Runs frames until `steps` more physics steps have run.
    void FixedSteps(int steps) {
        const auto target = _engine->FixedStepCount() + std::uint64_t(steps);
        while (_engine->FixedStepCount() < target) Frames(1);
    }
    void Seconds(double seconds) { Frames(int(std::lround(seconds * 60.0))); }

    /// StartGame(Count) and the 2 seconds of the goal screen: the level is in play.
    void StartLevel() {
        Game().StartGame(GameMode::Count);
        Seconds(2.0);
        Frames(1);
        ASSERT_FALSE(Game().IsPaused());
    }

    /// The current crowd, in the spawn root's order.
    std::vector<actors::HumanController*> Crowd() const { return scene.gameController->Crowd(); }
    std::vector<actors::HumanController*> CrowdOf(data::Human kind) const {
        std::vector<actors::HumanController*> people;
        for (auto* h : Crowd())
            if (h->Type() == kind) people.push_back(h);
        return people;
    }

    /// Live projectiles.
    std::vector<actors::BombController*> Bombs() const {
        std::vector<actors::BombController*> bombs;
        _engine->FindComponents(bombs);
        return bombs;
    }

    /// Waits for the cooldown, puts the bird where a projectile lands on `x` (leading a moving
    /// target by its measured speed), drops, runs `whileFalling` (if any) and runs until the
    /// projectile has struck.
    void DropAt(float x, actors::HumanController* target = nullptr,
                const std::function<void()>& whileFalling = {}) {
        for (int i = 0; i < 600 && !Bird().CanShoot(); ++i) Frames(1);
        ASSERT_TRUE(Bird().CanShoot());
        float speed = 0.0f;
        if (target) {
            const float before = target->GetTransform().Position().x;
            const auto steps = Engine().FixedStepCount();
            Frames(3);
            speed = (target->GetTransform().Position().x - before) /
                    (float(Engine().FixedStepCount() - steps) * engine::Engine::kFixedDeltaTime);
            x = target->GetTransform().Position().x;
        }
        // The fall to head height takes about this long; the projectile drifts 1 unit/s.
        constexpr float kFall = 0.17f;
        const int direction = Bird().Direction();
        const float rootX = x + speed * kFall - Bird().BombOrigin().x - float(direction) * kFall;
        engine::Vec3 root = scene.birdSpawnRoot->LocalPosition();
        scene.birdSpawnRoot->SetLocalPosition({rootX, root.y, root.z});
        const int before = Bird().BombCount();
        Bird().Shoot();
        ASSERT_EQ(Bird().BombCount(), before - 1);
        if (whileFalling) whileFalling();
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            bool falling = false;
            for (auto* b : Bombs()) falling = falling || b->IsActive();
            if (!falling) return;
        }
        FAIL() << "the projectile never struck anything";
    }
    void DropOn(actors::HumanController& target) { DropAt(0.0f, &target); }
    /// A drop where nobody stands.
    void DropMiss(const std::function<void()>& whileFalling = {}) {
        const float length = data::RecordLoader::Street().length;
        for (float x = W() / 2.0f; x < length - W() / 2.0f; x += 0.25f) {
            bool clear = true;
            for (auto* h : Crowd())
                clear = clear && std::fabs(h->GetTransform().Position().x - x) > 2.0f;
            if (clear) return DropAt(x, nullptr, whileFalling);
        }
        FAIL() << "no clear spot in the street";
    }

    engine::LogCapture log;
    engine::MemoryPreferenceStore store;
    engine::HeadlessDevice device;
    engine::HeadlessAudioOutput audio;
    /// How the next Build's advert network answers.
    engine::AdvertPolicy adPolicy = engine::AdvertPolicy::Finished;
    scene::GameScene scene;

  private:
    std::filesystem::path _root;
    std::optional<engine::ContentFolder> _content;
    std::optional<engine::ContentSource::Scope> _reading;
    std::optional<engine::ServiceContext> _services;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace brimble::test
