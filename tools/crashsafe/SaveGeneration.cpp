/*
 * Derive turns a generation number into a full set of expected values, with no other input, so the
 * writer process and the checking process agree without exchanging more than that number. Apply
 * puts the values into PlayerData, and Mismatches derives them again and compares. Neither touches
 * the disk: the caller runs PlayerData::Save after Apply, and PlayerData::Load before Loaded and
 * Mismatches.
 */
#include "SaveGeneration.h"

#include <cassert>
#include <optional>

#include "data/PlayerData.h"

namespace brimble::crashsafe {

using data::Bird;
using data::PlayerData;

namespace {

// Derive casts 0 to 4 to Bird, so each of these has to be a valid Bird.
constexpr int BirdCount = 5;

struct Expected {
    std::string segment;
    int maxLevelNumber;
    std::optional<int> replayLevelNumber;
    bool sound, music, haptics;
    Bird selectedBird;
    data::BirdLevelMap birds;
    data::RateUsResult rateUsResult;
};

// Generation 7 gives segment "B", level 8, no replay level, all three switches on, selected bird
// 2, birds 2, 3 and 4 at level 7, and rate result 3. For even generations the replay level stays
// within 1 to 49 and never passes maxLevelNumber: 48 gives 49, 50 gives 1.
Expected Derive(int g) {
    Expected e;
    e.segment = std::string(1, char('A' + g % 3));
    e.maxLevelNumber = g + 1;
    // Every other save deletes the key, so a half-applied delete would show too.
    if (g % 2 == 0) e.replayLevelNumber = g % 50 + 1;
    // The three lowest bits: sound flips with each generation, music every second and haptics
    // every fourth.
    e.sound = g & 1;
    e.music = g & 2;
    e.haptics = g & 4;
    e.selectedBird = Bird(g % BirdCount);
    // Adds one to five different birds, wrapping past the last: generation 8 gives birds 3, 4, 0
    // and 1.
    for (int i = 0; i <= g % BirdCount; ++i) e.birds.Add({Bird((g + i) % BirdCount), g});
    e.rateUsResult = data::RateUsResult(g % 4);
    return e;
}

// T is deduced from `got`, `want` and `show` alike, so the three must agree exactly; this is why
// the Show functions take even an int or a bool by const reference.
template <class T>
void Compare(std::vector<std::string>& out, const char* name, const T& got, const T& want,
             std::string (*show)(const T&)) {
    if (!(got == want))
        out.push_back(std::string(name) + ": got " + show(got) + ", want " + show(want));
}

std::string ShowInt(const int& v) {
    return std::to_string(v);
}
std::string ShowText(const std::string& v) {
    return "\"" + v + "\"";
}
std::string ShowBool(const bool& v) {
    return v ? "on" : "off";
}
std::string ShowOptional(const std::optional<int>& v) {
    return v ? std::to_string(*v) : "none";
}
std::string ShowBird(const Bird& v) {
    return std::string(data::ToString(v));
}
std::string ShowRate(const data::RateUsResult& v) {
    return std::to_string(int(v));
}
std::string ShowBirds(const data::BirdLevelMap& v) {
    std::string text;
    for (const data::BirdLevelData& b : v)
        text += (text.empty() ? "" : ",") + ShowBird(b.bird) + "@" + std::to_string(b.level);
    return "[" + text + "]";
}

}  // namespace

void SaveGeneration::Apply(int generation) {
    const Expected e = Derive(generation);
    PlayerData::SetSegment(e.segment);
    PlayerData::SetCoins(generation);
    // Whatever replay level the previous generation left is removed before the level is raised;
    // the new one is set only afterwards.
    PlayerData::SetReplayLevelNumber(std::nullopt);
    PlayerData::IncreaseLevel();
    // The level is raised by one step, not set: generation 8 needs level 8 beforehand and ends at
    // 9. Where asserts are compiled out, a skipped generation shows up as a LevelNumber mismatch
    // instead.
    assert(PlayerData::MaxLevelNumber() == e.maxLevelNumber && "generations run one by one");
    PlayerData::SetReplayLevelNumber(e.replayLevelNumber);
    PlayerData::SetRewardedAdsWatched(generation);
    PlayerData::SetSoundEnabled(e.sound);
    PlayerData::SetMusicEnabled(e.music);
    PlayerData::SetHapticsEnabled(e.haptics);
    PlayerData::SetSelectedBird(e.selectedBird);
    PlayerData::SetBirds(e.birds);
    PlayerData::SetRateUsResult(e.rateUsResult);
}

int SaveGeneration::Loaded() {
    // Apply stores the generation as the coins. IsSaved is asked first, so that the coins of a
    // first run are not taken for a generation.
    return PlayerData::IsSaved() ? PlayerData::Coins() : 0;
}

std::vector<std::string> SaveGeneration::Mismatches(int generation) {
    std::vector<std::string> out;
    // Generation 0 has no derived values. A save whose coins are 0 also ends up here and is
    // reported.
    if (generation == 0) {
        if (PlayerData::IsSaved()) out.push_back("the store holds a save where none was made");
        return out;
    }
    // Coins are not compared, as callers take `generation` from them through Loaded.
    const Expected e = Derive(generation);
    Compare(out, "Segment", PlayerData::Segment(), e.segment, ShowText);
    Compare(out, "LevelNumber", PlayerData::MaxLevelNumber(), e.maxLevelNumber, ShowInt);
    Compare(out, "ReplayLevelNumber", PlayerData::ReplayLevelNumber(), e.replayLevelNumber,
            ShowOptional);
    Compare(out, "RewardedAdsWatched", PlayerData::RewardedAdsWatched(), generation, ShowInt);
    Compare(out, "Sound", PlayerData::SoundEnabled(), e.sound, ShowBool);
    Compare(out, "Music", PlayerData::MusicEnabled(), e.music, ShowBool);
    Compare(out, "Haptics", PlayerData::HapticsEnabled(), e.haptics, ShowBool);
    Compare(out, "SelectedBird", PlayerData::SelectedBird(), e.selectedBird, ShowBird);
    Compare(out, "Birds", PlayerData::Birds(), e.birds, ShowBirds);
    Compare(out, "RateUsResult", PlayerData::RateUsResult(), e.rateUsResult, ShowRate);
    return out;
}

}  // namespace brimble::crashsafe
