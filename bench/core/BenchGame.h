#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "floors/BareSqliteSave.h"
#include "floors/Box2dWorldAsGame.h"
#include "scene/GameLaunch.h"

namespace brimble::engine {
class Engine;
}

namespace brimble::bench {

/// The whole game, headless, as the simulator runs it (SQLite store, headless device and
/// sound, the local advert network), in a data folder of its own that it removes at the end.
/// Frames are exactly 1/60 s.
/// A store's rows as a floor writes them.
std::vector<floors::PrefRow> PrefRowsOf(const engine::MemoryPreferenceStore& store);

class BenchGame {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// Installs the stores and services, builds the scene and runs the first frame (start-up:
    /// the lobby with its demo). `level` is stored as the player's progress beforehand.
    BenchGame(const std::filesystem::path& dataDir, int level, std::uint64_t seed);
    /// Closes the game (the engine goes and the game saves) and removes the data folder.
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    /// Starts the stored level as the lobby's start button does and runs its goal screen, so
    /// that the level is in play. With `infiniteAmmo` the bird never runs out.
    void StartLevel(bool infiniteAmmo = false);
    /// Runs `frames` frames of 1/60 s.
    void Frames(int frames);
    /// Drops a projectile when the bird can and it would meet a pedestrian who is neither
    /// police nor SWAT, as a player would (Shoot is what the game screen's button calls).
    bool DropIfReady();

    engine::Engine& Engine() { return _launch->Engine(); }
    const scene::GameScene& Scene() const { return _launch->Scene(); }
    engine::SqlitePreferenceStore& Store() { return *_launch->SqliteStore(); }
    /// Pedestrians in the current crowd.
    int CrowdSize() const;

    /// The game's Box2D world as it is set up now (bodies, shapes, sleep, filters, iteration
    /// counts) and the next `steps` fixed steps as the game makes them, which it runs: what a
    /// floor needs to do the same work. Empty when bodies kept coming and going.
    floors::WorldSetup PhysicsSetup(int steps);
    /// The store's rows as the last save wrote them.
    std::vector<floors::PrefRow> StoredRows() const;

  private:
    std::filesystem::path _dataDir;
    std::filesystem::path _previousData;
    engine::HeadlessBackend _backend;
    std::unique_ptr<scene::GameLaunch> _launch;
};

/// The level with the largest crowd (the first of equals), from the shipped level records.
int DensestLevel();

}  // namespace brimble::bench
