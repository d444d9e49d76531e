/*
 * Turns gameplay reports into events for the engine's MetricsClient and keeps a user profile there
 * in step with them. A typical report builds its parameters, goes out through Send, and may then
 * update one profile attribute. The ReportUserProfileUpdate overloads wrap a value by its type and
 * pass it on through Report, while the dictionary overload gathers several values into one
 * profile. Events describe what happened; profile attributes hold the player's latest state.
 */
#include "services/analytics/MetricsAnalyticsProvider.h"

#include <type_traits>
#include <utility>

#include "engine/services/AnalyticsParams.h"
#include "engine/services/MetricsClient.h"
#include "services/analytics/CustomAnalyticsEvent.h"
#include "services/analytics/CustomAnalyticsParameter.h"
#include "services/analytics/ProfileAttribute.h"

namespace brimble::services {

using engine::AnalyticsParams;
using engine::UserProfileUpdate;
using Event = CustomAnalyticsEvent;
using Param = CustomAnalyticsParameter;

namespace {
void Send(std::string_view event, const AnalyticsParams& params) {
    engine::MetricsClient::Instance().ReportEvent(event, params);
}

// The flag is left out, not sent as false, outside a replay.
void AddReplayFlag(AnalyticsParams& params, bool isReplay) {
    if (isReplay) params.push_back({std::string(Param::RandomLevel), true});
}

// Parameter lists and profile updates are given owned strings, and std::string does not convert
// implicitly from a string_view, hence this short helper.
std::string Text(std::string_view name) {
    return std::string(name);
}
}  // namespace

void MetricsAnalyticsProvider::FirstStart(engine::SystemLanguage userLocale,
                                          const std::string& gameLocale) {
    Send(Event::FirstStart, {{Text(Param::UserLocale), Text(SystemLanguageName(userLocale))},
                             {Text(Param::GameLocale), gameLocale}});
}

void MetricsAnalyticsProvider::GameStart(int levelNumber) {
    Send(Event::StartGame, {{Text(Param::Level), levelNumber}});
}

void MetricsAnalyticsProvider::UpdateSegmentProperty(const std::string& segment) {
    // The segment goes out twice under the same key: as an event, which marks when it was
    // assigned, and as a profile attribute, which describes the player from then on.
    Send(Event::UserProperty, {{Text(ProfileAttribute::Segment), segment}});
    ReportUserProfileUpdate(ProfileAttribute::Segment, segment);
}

void MetricsAnalyticsProvider::AdComplete(AnalyticsUtil::AdSource source,
                                          AnalyticsUtil::AdResult result,
                                          AnalyticsUtil::AdNetwork network,
                                          AnalyticsUtil::AdType type, int totalAdsWatchedCount,
                                          int levelNumber, bool isReplay) {
    AnalyticsParams params{{Text(Param::Placement), Text(AnalyticsUtil::Name(source))},
                           {Text(Param::Result), Text(AnalyticsUtil::Name(result))},
                           {Text(Param::Network), Text(AnalyticsUtil::Name(network))},
                           {Text(Param::AdType), Text(AnalyticsUtil::Name(type))},
                           {Text(Param::Level), levelNumber}};
    // Must come before Send, which reports the list as it stands at that moment.
    AddReplayFlag(params, isReplay);
    Send(Event::AdVideo, params);
    // The cast picks the overload: an int converts equally well to double and bool, so the call
    // would be ambiguous without it. The count is the running total, not an increment, and goes to
    // the profile rather than into the event.
    ReportUserProfileUpdate(ProfileAttribute::RewardedAdsWatched, double(totalAdsWatchedCount));
}

void MetricsAnalyticsProvider::LevelStarted(int levelNumber, bool /*isReplay*/) {
    Send(Event::LevelStarted, {{Text(Param::Level), levelNumber}});
    // Starting a level sets the profile to that level itself, so a retry after a loss moves it
    // back from the following number.
    ReportUserProfileUpdate(ProfileAttribute::Level, double(levelNumber));
}

// A finished level, won or lost, moves the profile to the level after it.
void MetricsAnalyticsProvider::LevelCompleted(int levelNumber, float time, bool /*isReplay*/) {
    Send(Event::LevelCompleted, {{Text(Param::Level), levelNumber}, {Text(Param::Time), time}});
    // Finishing level 7 sends an event with level 7 and sets the profile to 8.
    ReportUserProfileUpdate(ProfileAttribute::Level, double(levelNumber + 1));
}

void MetricsAnalyticsProvider::LevelFailed(int levelNumber, float time,
                                           AnalyticsUtil::FailReason /*reason*/,
                                           bool /*isReplay*/) {
    // The event carries the level and time but neither the reason nor the replay flag, so wins and
    // losses have the same parameters and differ by event name.
    Send(Event::LevelFailed, {{Text(Param::Level), levelNumber}, {Text(Param::Time), time}});
    ReportUserProfileUpdate(ProfileAttribute::Level, double(levelNumber + 1));
}

void MetricsAnalyticsProvider::Share(int levelNumber, AnalyticsUtil::ShareResult result,
                                     bool isReplay) {
    AnalyticsParams params{{Text(Param::Level), levelNumber},
                           {Text(Param::Result), Text(AnalyticsUtil::Name(result))}};
    // The level and result are present in each share event, while the replay flag appears just for
    // replays, so a query must read its absence as "not a replay".
    AddReplayFlag(params, isReplay);
    Send(Event::ShareDialogue, params);
}

void MetricsAnalyticsProvider::Rate(int levelNumber, AnalyticsUtil::RateResult result,
                                    bool isReplay) {
    AnalyticsParams params{{Text(Param::Level), levelNumber},
                           {Text(Param::Result), Text(AnalyticsUtil::Name(result))}};
    AddReplayFlag(params, isReplay);
    // Built like the share event, so the two dialogues can be compared by the same parameters.
    Send(Event::RateDialogue, params);
}

void MetricsAnalyticsProvider::ReportUserProfileUpdate(std::string_view key,
                                                       const std::string& value) {
    // Pass a real std::string to reach this overload: a plain string literal would convert to bool
    // first and be stored as a Boolean.
    Report(UserProfileUpdate::String(Text(key), value));
}

void MetricsAnalyticsProvider::ReportUserProfileUpdate(std::string_view key, double value) {
    Report(UserProfileUpdate::Number(Text(key), value));
}

void MetricsAnalyticsProvider::ReportUserProfileUpdate(std::string_view key, bool value) {
    Report(UserProfileUpdate::Boolean(Text(key), value));
}

void MetricsAnalyticsProvider::ReportUserProfileUpdate(const AnyValueMap& dictionary) {
    engine::UserProfile profile;
    // All entries are applied to one profile and sent in a single report, in the dictionary's
    // order. An empty dictionary still sends a profile, with no updates in it.
    for (const auto& entry : dictionary) profile.Apply(MapCustomAttributes(entry));
    engine::MetricsClient::Instance().ReportUserProfile(profile);
}

UserProfileUpdate MetricsAnalyticsProvider::MapCustomAttributes(
    const std::pair<std::string, AnyValue>& entry) {
    const std::string& name = entry.first;
    // Picks the update kind from the type the variant holds: int 3 becomes the number 3.0, true
    // stays a Boolean, and nullptr becomes a String update rather than being dropped.
    return std::visit(
        [&name](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches must be `if constexpr`, because the lambda is compiled for each
            // alternative and double(v), for one, would not compile for a string. A new numeric
            // type in AnyValue has to be added to the Number test.
            if constexpr (std::is_same_v<T, bool>)
                return UserProfileUpdate::Boolean(name, v);
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                               std::is_same_v<T, double>)
                return UserProfileUpdate::Number(name, double(v));
            else if constexpr (std::is_same_v<T, std::nullptr_t>)
                return UserProfileUpdate::String(name, "");
            else
                return UserProfileUpdate::String(name, v);
        },
        entry.second);
}

// Takes the update by value and moves it into a fresh profile, so each call reports one attribute
// and carries nothing over from earlier ones.
void MetricsAnalyticsProvider::Report(UserProfileUpdate update) {
    engine::UserProfile profile;
    profile.Apply(std::move(update));
    engine::MetricsClient::Instance().ReportUserProfile(profile);
}

}  // namespace brimble::services
