#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/services/LocalAdvertNetwork.h"
#include "engine/store/ContentSource.h"
#include "scene/GameScene.h"

namespace brimble::engine {
class Backend;
class Engine;
class PreferenceStore;
class ServiceContext;
class SqlitePreferenceStore;
}  // namespace brimble::engine

namespace brimble::scene {

/// One launch of the game on the backend the application chose: the content check, the
/// backend's preference store, the process-wide services (engine::ServiceContext: data
/// folder, seeded random source, device, sound, store), the engine with its advert network's
/// mode, the whole scene and the game's key table handed to the backend; and the one safe
/// order to take it all down again. Only one may live at a time.
class GameLaunch {
  public:
    struct Settings {
        /// The player's folder (the SQLite store, remote settings, analytics); empty keeps
        /// the folder already set.
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        /// Written to the store as "LevelNumber" (and flushed) before the game loads it.
        std::optional<int> startLevel;
        /// Runs on the store after `startLevel`, before the scene is built.
        std::function<void(engine::PreferenceStore&)> prepareStore;
        /// The window, the headless one, ...: required, not owned, outlives the launch. Its
        /// store, device and sound serve the game; a backend with no store stops the launch.
        engine::Backend* backend = nullptr;
        /// How adverts end when the backend's adverts are not interactive (headless).
        engine::AdvertPolicy ads = engine::AdvertPolicy::Finished;
    };

    /// Builds the scene; its start-up runs in the first Step. Broken content throws
    /// engine::ContentError (file and field), and a backend without a store
    /// engine::ServiceNotInstalledError, after everything installed here is undone.
    explicit GameLaunch(const Settings& settings);
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;
    /// Closes the game if it still runs.
    ~GameLaunch();

    /// Runs one frame of `dt` seconds.
    void Step(double dt);
    /// Ends the game as when a player quits: the backend lets go of the engine, the engine goes
    /// (the game saves into the store on the way), then the services are uninstalled; the
    /// store stays the backend's. Idempotent.
    void Close();
    bool IsRunning() const { return _engine != nullptr; }

    engine::Engine& Engine() const;
    const GameScene& Scene() const { return _scene; }
    engine::PreferenceStore& Store() const { return *_store; }
    /// The store when it is the SQLite file in the data folder, else null.
    engine::SqlitePreferenceStore* SqliteStore() const;

  private:
    engine::Backend* _backend = nullptr;
    // Installed before the records are checked, so ahead of the store and the services.
    std::optional<engine::ContentSource::Scope> _content;
    engine::PreferenceStore* _store = nullptr;
    std::unique_ptr<engine::ServiceContext> _services;
    std::unique_ptr<engine::Engine> _engine;
    GameScene _scene;
    bool _installed = false;
};

}  // namespace brimble::scene
