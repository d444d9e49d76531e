/*
 * Keeps the player's progress and settings in one process-wide State and moves them to and from
 * the preference store. Load fills the state, putting defaults where a value is absent or has the
 * wrong type; the getters and setters touch memory alone; Save writes the state back and flushes.
 * A setter's change therefore reaches the store only through Save, and a Save before the first
 * Load would write the zero values over the stored progress.
 */
#include "data/PlayerData.h"

#include <algorithm>

#include "data/BirdLevelDataWrapper.h"
#include "data/ConfigProvider.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace brimble::data {

namespace {

// The zero values a process starts with; Load replaces them before anything reads them.
struct State {
    std::string segment;
    int coins = 0;
    int maxLevelNumber = 0;
    // Empty while no level is being replayed.
    std::optional<int> replayLevelNumber;
    int rewardedAdsWatched = 0;
    bool sound = false;
    bool music = false;
    bool haptics = false;
    Bird selectedBird = Bird::Pigeon;
    BirdLevelMap birds;
    data::RateUsResult rateUsResult = data::RateUsResult::NotOffered;
};

// Built on the first call and shared by the accessors, Load and Save.
State& S() {
    static State state;
    return state;
}

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Instance();
}

// A value stored with the other type counts as absent; say so, since only a damaged or foreign
// file can hold one.
bool HasWrongType(const char* key, engine::PreferenceType expected) {
    const auto type = Store().TypeOf(key);
    if (!type || *type == expected) return false;
    engine::Log::Warning(
        std::string("Player data: \"") + key + "\" is stored as " +
        (*type == engine::PreferenceType::Int ? "an int" : "a text") + ", not as " +
        (expected == engine::PreferenceType::Int ? "an int" : "a text") + "; using its default");
    return true;
}

std::optional<int> ReadInt(const char* key) {
    // HasKey comes first so that a new player's absent keys log no warning; the type is checked
    // before the typed read.
    if (!Store().HasKey(key) || HasWrongType(key, engine::PreferenceType::Int)) return std::nullopt;
    return Store().GetInt(key);
}

std::optional<std::string> ReadText(const char* key) {
    if (!Store().HasKey(key) || HasWrongType(key, engine::PreferenceType::Text))
        return std::nullopt;
    return Store().GetText(key);
}

BirdLevelMap DefaultBirds() {
    BirdLevelMap birds;
    birds.Add({Bird::Pigeon, 1});
    return birds;
}

// Falls back to the pigeon in three cases: no usable text, a text of the wrong shape, and a list
// in which no entry names a bird. The last needs its own test, because {"entries":[]} is well
// formed and parses without a fault.
BirdLevelMap ReadBirds() {
    const std::optional<std::string> text = ReadText(PlayerData::BirdsKey);
    if (!text) return DefaultBirds();
    const std::optional<BirdLevelDataWrapper> wrapper = BirdLevelDataWrapper::FromJson(*text);
    if (!wrapper) return DefaultBirds();
    BirdLevelMap birds;
    for (const BirdLevelData& entry : wrapper->entries) birds.Add(entry);
    if (birds.Empty()) {
        // Nobody owns no bird: like a text that is not JSON at all.
        engine::Log::Warning(
            "Owned birds: no entry names a bird; starting again with the "
            "pigeon alone");
        return DefaultBirds();
    }
    return birds;
}

}  // namespace

const std::string& PlayerData::Segment() {
    return S().segment;
}
void PlayerData::SetSegment(std::string segment) {
    S().segment = std::move(segment);
}
int PlayerData::Coins() {
    return S().coins;
}
void PlayerData::SetCoins(int coins) {
    S().coins = coins;
}
int PlayerData::MaxLevelNumber() {
    return S().maxLevelNumber;
}
std::optional<int> PlayerData::ReplayLevelNumber() {
    return S().replayLevelNumber;
}
void PlayerData::SetReplayLevelNumber(std::optional<int> level) {
    S().replayLevelNumber = level;
}
// A replay takes precedence: with 12 as the highest level and 4 being replayed this gives 4, and
// 12 once the replay ends.
int PlayerData::LevelNumber() {
    return S().replayLevelNumber.value_or(S().maxLevelNumber);
}
int PlayerData::RewardedAdsWatched() {
    return S().rewardedAdsWatched;
}
void PlayerData::SetRewardedAdsWatched(int count) {
    S().rewardedAdsWatched = count;
}
bool PlayerData::SoundEnabled() {
    return S().sound;
}
void PlayerData::SetSoundEnabled(bool enabled) {
    S().sound = enabled;
}
bool PlayerData::MusicEnabled() {
    return S().music;
}
void PlayerData::SetMusicEnabled(bool enabled) {
    S().music = enabled;
}
bool PlayerData::HapticsEnabled() {
    return S().haptics;
}
void PlayerData::SetHapticsEnabled(bool enabled) {
    S().haptics = enabled;
}
Bird PlayerData::SelectedBird() {
    return S().selectedBird;
}
void PlayerData::SetSelectedBird(Bird bird) {
    S().selectedBird = bird;
}
// Gives the live map, so a bird added through the reference is in the state at once and goes out
// with the next Save.
BirdLevelMap& PlayerData::Birds() {
    return S().birds;
}
void PlayerData::SetBirds(BirdLevelMap birds) {
    S().birds = std::move(birds);
}
data::RateUsResult PlayerData::RateUsResult() {
    return S().rateUsResult;
}
void PlayerData::SetRateUsResult(data::RateUsResult result) {
    S().rateUsResult = result;
}
// Asks the store, not the state. The level number can stand for the whole save because Save writes
// it unconditionally.
bool PlayerData::IsSaved() {
    return Store().HasKey(LevelNumberKey);
}

void PlayerData::Load() {
    State& s = S();
    s.segment = ReadText(SegmentKey).value_or("");
    // -1 keeps an absent balance apart from a stored balance of 0.
    s.coins = ReadInt(CoinsKey).value_or(-1);
    // The lower bound repairs a stored number too: 0 or -3 becomes 1.
    s.maxLevelNumber =
        std::max(ReadInt(LevelNumberKey).value_or(ConfigProvider::DefaultLevelNumber),
                 ConfigProvider::DefaultLevelNumber);
    if (std::optional<int> replay = ReadInt(ReplayLevelNumberKey)) s.replayLevelNumber = replay;
    s.rewardedAdsWatched = ReadInt(RewardedAdsWatchedKey).value_or(0);
    // A switch is on only when stored as exactly 1.
    s.sound = ReadInt(SoundKey).value_or(1) == 1;
    // An absent key reads as 1, so the switches start on; a stored 0 or 2 reads as off.
    s.music = ReadInt(MusicKey).value_or(1) == 1;
    s.haptics = ReadInt(HapticsKey).value_or(1) == 1;
    // Stored by name, so a name that TryParseBird does not know gives the pigeon.
    s.selectedBird = TryParseBird(ReadText(SelectedBirdKey).value_or("")).value_or(Bird::Pigeon);
    s.birds = ReadBirds();
    s.rateUsResult = data::RateUsResult(ReadInt(RateUsResultKey).value_or(0));
}

void PlayerData::Save() {
    const State& s = S();
    engine::PreferenceStore& store = Store();
    store.SetText(SegmentKey, s.segment);
    store.SetInt(CoinsKey, s.coins);
    store.SetInt(LevelNumberKey, s.maxLevelNumber);
    // No replay is stored as a missing key. Without the deletion, an earlier replay's number would
    // stay in the store and come back at the next start.
    if (s.replayLevelNumber)
        store.SetInt(ReplayLevelNumberKey, *s.replayLevelNumber);
    else
        store.DeleteKey(ReplayLevelNumberKey);
    store.SetInt(RewardedAdsWatchedKey, s.rewardedAdsWatched);
    store.SetInt(SoundKey, s.sound ? 1 : 0);
    store.SetInt(MusicKey, s.music ? 1 : 0);
    store.SetInt(HapticsKey, s.haptics ? 1 : 0);
    store.SetText(SelectedBirdKey, ToString(s.selectedBird));
    // Written through the same wrapper that ReadBirds reads, in the map's order, which is how the
    // order survives a save and a load.
    store.SetText(BirdsKey, BirdLevelDataWrapper{s.birds.Entries()}.ToJson());
    store.SetInt(RateUsResultKey, int(s.rateUsResult));
    // Comes after the last value, so that one flush covers the whole state.
    store.Flush();
}

// Ends a replay without touching the highest level; otherwise moves that level up by one. With 12
// as the highest and 4 being replayed, the first call makes 12 current again and the second makes
// it 13. Nothing is stored until Save.
void PlayerData::IncreaseLevel() {
    State& s = S();
    if (s.replayLevelNumber)
        s.replayLevelNumber.reset();
    else
        s.maxLevelNumber = Utils::SaturatingAdd(s.maxLevelNumber, 1);
}

}  // namespace brimble::data
