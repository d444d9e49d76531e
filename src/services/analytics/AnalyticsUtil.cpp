/*
 * Fans each gameplay report out to a fixed list of analytics backends. The public methods wrap a
 * report in a lambda, and ToEach runs it on each backend in list order, building the list on first
 * use. Context the callers don't pass, such as the replay flag and the rewarded advert count, is
 * read from PlayerData at the moment of the report, so that state must be up to date before the
 * call. The Name overloads turn enum values into the text that backends send.
 */
#include "services/analytics/AnalyticsUtil.h"

#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/MetricsAnalyticsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"

namespace brimble::services {

using data::PlayerData;

namespace {
std::vector<std::unique_ptr<IAnalyticsProvider>> BuildProviders() {
    std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
    // The order here is the order in which backends receive reports. They are pushed one by one
    // because an initializer list would have to copy the unique_ptrs.
    providers.push_back(std::make_unique<MetricsAnalyticsProvider>());
    providers.push_back(std::make_unique<SocialAnalyticsProvider>());
    providers.push_back(std::make_unique<AttributionAnalyticsProvider>());
    return providers;
}

template <class Report>
void ToEach(Report report) {
    for (const auto& provider : AnalyticsUtil::Providers()) report(*provider);
}

// A stored replay level number is what marks a replay, so report a level's end before that number
// is cleared or changed.
bool IsReplay() {
    return PlayerData::ReplayLevelNumber().has_value();
}

std::string DrawSegment() {
    // Single-precision bounds on purpose: a draw of exactly 0.33 is "B", of 0.66 is "C".
    const float v = engine::Random::Value();
    // The tests run in order, so each needs just its upper bound: 0.5 fails the first, passes the
    // second and gives "B".
    if (v < 0.33f) return "A";
    if (v < 0.66f) return "B";
    return "C";
}
}  // namespace

const std::vector<std::unique_ptr<IAnalyticsProvider>>& AnalyticsUtil::Providers() {
    // A function-local static is built once, on the first call, and later calls return the same
    // list.
    static const std::vector<std::unique_ptr<IAnalyticsProvider>> providers = BuildProviders();
    return providers;
}

void AnalyticsUtil::FirstStart(engine::SystemLanguage userLocale, const std::string& gameLocale) {
    ToEach([&](IAnalyticsProvider& p) { p.FirstStart(userLocale, gameLocale); });
}

void AnalyticsUtil::GameStart(int levelNumber) {
    // An empty segment means none has been assigned. Saving the draw keeps the player in one
    // group; later starts find it and skip this block.
    if (PlayerData::Segment().empty()) {
        PlayerData::SetSegment(DrawSegment());
        PlayerData::Save();
        const std::string segment = PlayerData::Segment();
        // Sent before the GameStart report, so that a backend knows the segment by the time the
        // first start arrives.
        ToEach([&](IAnalyticsProvider& p) { p.UpdateSegmentProperty(segment); });
    }
    ToEach([&](IAnalyticsProvider& p) { p.GameStart(levelNumber); });
}

void AnalyticsUtil::AdComplete(AdSource source, AdResult result, AdType type, int levelNumber) {
    ToEach([&](IAnalyticsProvider& p) {
        // The network is fixed to `max`. The watched count is read here, so a video that should be
        // included must be counted before this call.
        p.AdComplete(source, result, AdNetwork::max, type, PlayerData::RewardedAdsWatched(),
                     levelNumber, IsReplay());
    });
}

void AnalyticsUtil::LevelStarted(int levelNumber) {
    ToEach([&](IAnalyticsProvider& p) { p.LevelStarted(levelNumber, IsReplay()); });
}

void AnalyticsUtil::LevelCompleted(int levelNumber, float time) {
    ToEach([&](IAnalyticsProvider& p) { p.LevelCompleted(levelNumber, time, IsReplay()); });
}

void AnalyticsUtil::LevelFailed(int levelNumber, float time, FailReason reason) {
    ToEach([&](IAnalyticsProvider& p) { p.LevelFailed(levelNumber, time, reason, IsReplay()); });
}

void AnalyticsUtil::Rate(int levelNumber, RateResult result) {
    ToEach([&](IAnalyticsProvider& p) { p.Rate(levelNumber, result, IsReplay()); });
}

void AnalyticsUtil::Share(int levelNumber, ShareResult result) {
    ToEach([&](IAnalyticsProvider& p) { p.Share(levelNumber, result, IsReplay()); });
}

std::string_view AnalyticsUtil::Name(AdSource value) {
    switch (value) {
        case AdSource::double_reward:
            return "double_reward";
        case AdSource::interstitial:
            return "interstitial";
        case AdSource::revive:
            return "revive";
    }
    // Reached only by a value outside the enumerators. A new enumerator needs its own case above,
    // or it is reported without a name.
    return "";
}

std::string_view AnalyticsUtil::Name(AdType value) {
    // Two-way choices like this one give the second name to anything but the first value, so a
    // third enumerator would go out under the wrong name until a branch is added.
    return value == AdType::rewarded ? "rewarded" : "interstitial";
}

std::string_view AnalyticsUtil::Name(AdNetwork value) {
    return value == AdNetwork::max ? "max" : "engine";
}

std::string_view AnalyticsUtil::Name(AdResult value) {
    switch (value) {
        case AdResult::watched:
            return "watched";
        case AdResult::clicked:
            return "clicked";
        case AdResult::cancelled:
            return "cancelled";
    }
    return "";
}

std::string_view AnalyticsUtil::Name(ShareResult value) {
    return value == ShareResult::share ? "share" : "close";
}

std::string_view AnalyticsUtil::Name(RateResult value) {
    return value == RateResult::rate ? "rate" : "close";
}

std::string_view AnalyticsUtil::Name(FailReason value) {
    // Anything but `out_of_splots` is reported as "death".
    return value == FailReason::out_of_splots ? "out_of_splots" : "death";
}

}  // namespace brimble::services
