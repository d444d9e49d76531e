#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "engine/core/Event.h"

namespace brimble::data {

/// The game's tuning constants and tables, the level records by number, and the one remote
/// setting (the coins of a first start). Static; lives for the whole process.
class ConfigProvider {
  public:
    static constexpr int DefaultLevelNumber = 1;
    /// The number of authored levels (not the player's progress: see PlayerData).
    static constexpr int MaxLevelNumber = 50;
    static constexpr int MinReplayLevelNumber = 1;
    static constexpr int RateUsLevel = 5;
    static constexpr int RateUsLevelInterval = 10;

    static constexpr std::array<int, 4> ComboPoints = {5, 10, 15, 20};
    static constexpr std::array<std::string_view, 4> ComboText = {"Combo!", "Super Combo!",
                                                                  "Mega Combo!", "Giga Combo!"};

    static constexpr std::string_view InitialFreeCoinsKey = "InitialFreeCoins";
    static constexpr std::string_view LevelsFolder = "Config/Levels";

    /// Coins given to a player with no recorded balance: 100 until a remote report says else.
    static int InitialFreeCoins();
    /// The reward for a goal hit on a pedestrian in `state` (before it reacts).
    static int CoinsPerHit(HumanState state);

    /// Raised after each remote-settings report has been applied. Starts with one handler that
    /// does nothing; later handlers run after it, in the order added.
    static engine::Event<>& ConfigReceived();

    /// Subscribes RemoteSettingsCompletedHandler to the remote-settings service. The game
    /// controller calls it once at start-up, after adding its own ConfigReceived handler.
    static void Initialize();
    /// Applies one report: logs "Remote settings received", takes "InitialFreeCoins" (the
    /// current value when absent) and raises ConfigReceived. The report's values are ignored.
    static void RemoteSettingsCompletedHandler(bool updatedFromServer, bool settingsChanged,
                                               int serverResponse);

    /// "Config/Levels/Level{N}", N in plain decimal, unchanged (no clamping).
    static std::string LevelPath(int levelNumber);
    /// The level record at LevelPath, read afresh; nothing when no record is there.
    static std::optional<LevelData> LoadLevel(int levelNumber);
};

}  // namespace brimble::data
