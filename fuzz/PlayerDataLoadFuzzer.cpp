// PlayerData::Load from arbitrary store contents: any key, either type, any text (the owned
// birds' JSON and the selected bird included). Whatever loads must save and load back the same.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"

using brimble::data::PlayerData;
using brimble::engine::MemoryPreferenceStore;
using brimble::engine::PreferenceStore;

namespace {

// Every key PlayerData keeps its data under, so that half of the entries made below land where
// Load will look. The index is drawn from 0 to 10, both ends included.
const std::array<const char*, 11> kKeys = {PlayerData::SegmentKey,
                                           PlayerData::CoinsKey,
                                           PlayerData::LevelNumberKey,
                                           PlayerData::ReplayLevelNumberKey,
                                           PlayerData::RewardedAdsWatchedKey,
                                           PlayerData::SoundKey,
                                           PlayerData::MusicKey,
                                           PlayerData::HapticsKey,
                                           PlayerData::SelectedBirdKey,
                                           PlayerData::BirdsKey,
                                           PlayerData::RateUsResultKey};

// What one load produced, held by value: PlayerData's state is static, so the second load
// overwrites the first. LoadFrom fills the members by position, so their order here and there must
// match.
struct Snapshot {
    std::string segment;
    int coins, maxLevelNumber, rewardedAdsWatched;
    std::optional<int> replayLevelNumber;
    bool sound, music, haptics;
    brimble::data::Bird selectedBird;
    brimble::data::BirdLevelMap birds;
    brimble::data::RateUsResult rateUsResult;
    bool saved;
    bool operator==(const Snapshot&) const = default;
};

// Points the shared store at `store`, loads, and copies out the result.
Snapshot LoadFrom(PreferenceStore& store) {
    PreferenceStore::SetInstance(&store);
    // A replay level left in memory by an earlier load or input must not pass for one that was
    // loaded.
    PlayerData::SetReplayLevelNumber(std::nullopt);
    PlayerData::Load();
    Snapshot s{PlayerData::Segment(),           PlayerData::Coins(),
               PlayerData::MaxLevelNumber(),    PlayerData::RewardedAdsWatched(),
               PlayerData::ReplayLevelNumber(), PlayerData::SoundEnabled(),
               PlayerData::MusicEnabled(),      PlayerData::HapticsEnabled(),
               PlayerData::SelectedBird(),      PlayerData::Birds(),
               PlayerData::RateUsResult(),      PlayerData::IsSaved()};
    // The stores are locals of the caller, so the shared pointer must not outlive this call.
    PreferenceStore::SetInstance(nullptr);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initializer runs once, so the log is silenced on the first input only.
    static const bool quiet = (brimble::engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    FuzzedDataProvider in(data, size);
    MemoryPreferenceStore stored;
    // The bool takes at least a byte each round, so the loop ends. An empty input leaves an empty
    // store, which tests loading with nothing saved.
    while (in.remaining_bytes() > 0) {
        const std::string key =
            in.ConsumeBool() ? kKeys[in.ConsumeIntegralInRange<std::size_t>(0, kKeys.size() - 1)]
                             : in.ConsumeRandomLengthString(16);
        if (in.ConsumeBool())
            stored.SetInt(key, in.ConsumeIntegral<int>());
        else
            stored.SetText(key, in.ConsumeRandomLengthString(in.remaining_bytes()));
    }
    const Snapshot loaded = LoadFrom(stored);

    // A fresh store, so the second load sees only what Save wrote and none of the fuzzed entries.
    MemoryPreferenceStore saved;
    PreferenceStore::SetInstance(&saved);
    PlayerData::Save();
    PreferenceStore::SetInstance(nullptr);
    Snapshot reloaded = LoadFrom(saved);
    reloaded.saved = loaded.saved;  // the save itself makes it true
    if (!(reloaded == loaded)) __builtin_trap();
    return 0;
}
