#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/services/LocalAdNetwork.h"
#include "scene/GameScene.h"

namespace brimble::platform {
class AudioOutput;
class Device;
class Engine;
class HeadlessAudioOutput;
class HeadlessDevice;
class PreferenceStore;
class SqlitePreferenceStore;
}  // namespace brimble::platform

namespace brimble::scene {

/// One launch of the game: the data folder, the seeded random source, the advert network's
/// mode, the device, sound and preference store instances, the content check, the engine and
/// the whole scene; and the one safe order to take it all down again. Only one may live at a
/// time: the engine layer has process-wide state.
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
        std::function<void(platform::PreferenceStore&)> prepareStore;
        /// Used in place of the SQLite store in the data folder; not owned.
        platform::PreferenceStore* store = nullptr;
        /// The window's device and sound; null: headless ones the launch owns.
        platform::Device* device = nullptr;
        platform::AudioOutput* audio = nullptr;
        /// How adverts end; an interactive network shows its countdown and always finishes.
        platform::AdPolicy ads = platform::AdPolicy::Finished;
        bool interactiveAds = false;
    };

    /// Builds the scene; its start-up runs in the first Step. Broken content throws
    /// platform::ContentError (file and field) after everything installed here is undone.
    explicit GameLaunch(const Settings& settings);
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;
    /// Closes the game if it still runs.
    ~GameLaunch();

    /// Runs one frame of `dt` seconds.
    void Step(double dt);
    /// Ends the game as when a player quits: the engine goes first (the game saves into the
    /// store on the way), then the instances are uninstalled, then the store closes. Idempotent.
    void Close();
    bool IsRunning() const { return _engine != nullptr; }

    platform::Engine& Engine() const;
    const GameScene& Scene() const { return _scene; }
    platform::PreferenceStore& Store() const { return *_store; }
    /// The SQLite store the launch opened, or null when it was given one.
    platform::SqlitePreferenceStore* SqliteStore() const { return _ownedStore.get(); }

  private:
    std::unique_ptr<platform::HeadlessDevice> _device;
    std::unique_ptr<platform::HeadlessAudioOutput> _audio;
    std::unique_ptr<platform::SqlitePreferenceStore> _ownedStore;
    platform::PreferenceStore* _store = nullptr;
    std::unique_ptr<platform::Engine> _engine;
    GameScene _scene;
    bool _installed = false;
};

}  // namespace brimble::scene
