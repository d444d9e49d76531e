#pragma once

#include <optional>
#include <string>

#include "data/BirdLevelMap.h"
#include "data/Enums.h"

namespace brimble::data {

/// Everything the game remembers about the player, kept in
/// engine::PreferenceStore::Instance(). `Load` reads it all once at start-up; `Save` writes
/// it all and flushes. In between the properties change in memory only.
class PlayerData {
  public:
    // The stored keys; their texts are the stored format.
    static constexpr const char* SegmentKey = "Segment";
    static constexpr const char* CoinsKey = "Coins";
    static constexpr const char* LevelNumberKey = "LevelNumber";
    static constexpr const char* ReplayLevelNumberKey = "ReplayLevelNumber";
    static constexpr const char* RewardedAdsWatchedKey = "RewardedAdsWatched";
    static constexpr const char* SoundKey = "Sound";
    static constexpr const char* MusicKey = "Music";
    static constexpr const char* HapticsKey = "Haptics";
    static constexpr const char* SelectedBirdKey = "SelectedBird";
    static constexpr const char* BirdsKey = "Birds";
    static constexpr const char* RateUsResultKey = "RateUsResult";

    /// The analytics segment "A", "B" or "C"; empty until one is assigned.
    static const std::string& Segment();
    static void SetSegment(std::string segment);
    /// The coin balance; -1 means no balance recorded yet.
    static int Coins();
    static void SetCoins(int coins);
    /// The player's progress: the highest level reached (51 once level 50 is won). Not the
    /// number of levels, which is ConfigProvider::MaxLevelNumber.
    static int MaxLevelNumber();
    /// The level being replayed, or nothing in normal progression.
    static std::optional<int> ReplayLevelNumber();
    static void SetReplayLevelNumber(std::optional<int> level);
    /// The level to play next: the replay level when set, else MaxLevelNumber.
    static int LevelNumber();
    static int RewardedAdsWatched();
    static void SetRewardedAdsWatched(int count);
    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);
    /// The bird that flies; not checked against the owned birds.
    static Bird SelectedBird();
    static void SetSelectedBird(Bird bird);
    /// The owned birds in the order they were added; add to it directly.
    static BirdLevelMap& Birds();
    static void SetBirds(BirdLevelMap birds);
    static data::RateUsResult RateUsResult();
    static void SetRateUsResult(data::RateUsResult result);
    /// True when the store holds "LevelNumber", that is a Save has run on this device.
    static bool IsSaved();

    /// Fills every property from the store; absent or unreadable values take their defaults.
    static void Load();
    /// Writes every property to the store and flushes it.
    static void Save();
    /// After a won level: clears the replay level if one is set, else MaxLevelNumber + 1.
    static void IncreaseLevel();
};

}  // namespace brimble::data
