#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Device.h"

namespace brimble::services {

class IAnalyticsProvider;

/// Where the game reports what happens to it. Every report goes to each backend in turn
/// (app metrics, social, attribution), adding what the callers do not pass: the replay flag,
/// the rewarded videos watched so far, the ad network, and once per player the segment.
/// The backends are built on the first report.
class AnalyticsUtil {
  public:
    // Member names are sent as they stand.
    enum class AdSource { double_reward = 0, interstitial = 1, revive = 2 };
    enum class AdType { rewarded = 0, interstitial = 1 };
    /// `engine` stands for the engine vendor's own network; the game never reports it.
    enum class AdNetwork { max = 0, engine = 1 };
    enum class AdResult { watched = 0, clicked = 1, cancelled = 2 };
    enum class ShareResult { share = 0, close = 1 };
    enum class RateResult { rate = 0, close = 1 };
    /// Not the game's own FailReason: `death` is a SWAT hit, `out_of_splots` anything else.
    enum class FailReason { out_of_splots = 0, death = 1 };

    AnalyticsUtil() = delete;

    static void FirstStart(engine::SystemLanguage userLocale, const std::string& gameLocale);
    /// Assigns the player's segment first when there is none yet.
    static void GameStart(int levelNumber);
    static void AdComplete(AdSource source, AdResult result, AdType type, int levelNumber);
    static void LevelStarted(int levelNumber);
    /// `time`: the level's play time in seconds.
    static void LevelCompleted(int levelNumber, float time);
    static void LevelFailed(int levelNumber, float time, FailReason reason);
    static void Rate(int levelNumber, RateResult result);
    static void Share(int levelNumber, ShareResult result);

    /// The member names, as the backends send them.
    static std::string_view Name(AdSource value);
    static std::string_view Name(AdType value);
    static std::string_view Name(AdNetwork value);
    static std::string_view Name(AdResult value);
    static std::string_view Name(ShareResult value);
    static std::string_view Name(RateResult value);
    static std::string_view Name(FailReason value);

    /// The backends in the order they receive every report.
    static const std::vector<std::unique_ptr<IAnalyticsProvider>>& Providers();
};

}  // namespace brimble::services
