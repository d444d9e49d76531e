#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "backends/headless/HeadlessBackend.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "scene/GameLaunch.h"

namespace brimble::engine {
class Engine;
class UIInput;
}  // namespace brimble::engine

namespace brimble::sim {

/// One launch of the game without a window: its files in a data folder (the SQLite store,
/// the remote-settings answer, the analytics outbox), the seeded random source, the advert
/// policy, the engine and the whole scene (a scene::GameLaunch on the headless backend).
/// Frames are exactly 1/60 s of game time. Only one may live at a time.
class HeadlessGame {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    struct Settings {
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        engine::AdvertPolicy ads = engine::AdvertPolicy::Finished;
        /// Written to the store as "LevelNumber" before the game loads it.
        std::optional<int> startLevel;
    };

    /// Launches: the game's start-up runs in the first frame. Throws engine::ContentError
    /// when the shipped content is broken.
    explicit HeadlessGame(const Settings& settings);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    /// Closes the game if it still runs.
    ~HeadlessGame();

    /// Runs one frame.
    void Step();
    /// Closes the game as when a player quits: the engine goes, and the game saves on the way.
    void Close();
    bool IsRunning() const { return _launch.IsRunning(); }

    engine::Engine& GetEngine() const { return _launch.Engine(); }
    const scene::GameScene& Scene() const { return _launch.Scene(); }
    engine::UIInput& Input() const;
    double GameTime() const;

  private:
    engine::HeadlessBackend _backend;
    scene::GameLaunch _launch;
};

}  // namespace brimble::sim
