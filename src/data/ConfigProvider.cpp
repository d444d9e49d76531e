/*
 * Supplies the starting coins, the reward per pedestrian state and the level records. Initialize
 * hooks the handler to the remote-settings service; when a report arrives, the handler updates the
 * coins first and raises ConfigReceived last, so listeners already read the new value.
 */
#include "data/ConfigProvider.h"

#include "data/RecordParser.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"

namespace brimble::data {

namespace {
// Returned by reference so that the settings handler can overwrite the value InitialFreeCoins
// reads.
int& FreeCoins() {
    static int coins = 100;
    return coins;
}
}  // namespace

int ConfigProvider::InitialFreeCoins() {
    return FreeCoins();
}

int ConfigProvider::CoinsPerHit(HumanState state) {
    // Indexed by the state's integer value, so the rows must stay in the enum's order: value 2
    // pays 15.
    static constexpr std::array<int, EnumCount<HumanState>()> kCoins = {
        5,   // Stand
        10,  // Walk
        15,  // Run
        25,  // Angry
        30,  // PanicRun
        35,  // Zombie
    };
    return kCoins.at(std::size_t(state));
}

engine::Event<>& ConfigProvider::ConfigReceived() {
    static engine::Event<> event = [] {
        engine::Event<> e;
        e.Add([] {});  // so that raising it never finds it empty
        return e;
    }();
    return event;
}

void ConfigProvider::Initialize() {
    // One subscription to each launch's remote settings, however often the game starts.
    static const char owner = 0;
    auto& completed = engine::RemoteSettings::Instance().Completed();
    // The address of `owner` is the subscription's tag; removing before adding keeps a repeated
    // start from applying each report twice.
    completed.RemoveAll(&owner);
    completed.Add(&RemoteSettingsCompletedHandler, &owner);
}

void ConfigProvider::RemoteSettingsCompletedHandler(bool, bool, int) {
    engine::Log::Info("Remote settings received");
    const int coins = engine::RemoteSettings::Instance().GetInt(InitialFreeCoinsKey, FreeCoins());
    // A new player never starts in debt.
    if (coins >= 0)
        FreeCoins() = coins;
    else
        engine::Log::Warning("Remote settings: \"" + std::string(InitialFreeCoinsKey) +
                             "\" = " + std::to_string(coins) + " is negative; ignored");
    // Raised even when a negative amount was ignored.
    ConfigReceived().Raise();
}

std::string ConfigProvider::LevelPath(int levelNumber) {
    return std::string(LevelsFolder) + "/Level" + std::to_string(levelNumber);
}

std::optional<LevelData> ConfigProvider::LoadLevel(int levelNumber) {
    return RecordParser::Load(LevelPath(levelNumber), &RecordParser::ParseLevelData);
}

}  // namespace brimble::data
