/*
 * Checks the JSON lines that analytics reports leave in the outboxes of the metrics, attribution
 * and social services. A test makes one or more reports, then reads the outbox files back and
 * compares the lines with expected ones, so order counts as much as content. Whether a replay is
 * running is state held in PlayerData, not an argument of the reports, so a test that needs a
 * replay sets its level number before the call.
 */
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/MetricsAnalyticsProvider.h"

using namespace brimble;
using nlohmann::ordered_json;
using services::AnalyticsUtil;

namespace {

// What the three services receive for each report, read back from their outboxes.
class AnalyticsReportsTest : public test::AnalyticsFixture {
  protected:
    AnalyticsReportsTest() {
        AnalyticsUtil::Providers();  // the attribution client's start is not under test here
        // This has to follow the creation of the providers: what they write while starting then
        // goes away with the folder, and each test begins with empty outboxes. A file that is not
        // there reads as an empty list, which is what the checks for silence rely on.
        std::filesystem::remove_all(DataDir() / "analytics");
    }
    std::vector<ordered_json> Metrics() const { return ReadOutbox("metrics.jsonl"); }
    std::vector<ordered_json> Attribution() const { return ReadOutbox("attribution.jsonl"); }
    std::vector<ordered_json> Social() const { return ReadOutbox("social.jsonl"); }

    // Builds an expected metrics event. Objects of ordered_json compare member by member in order,
    // so the parameters must be listed in the order in which they are written, not just with the
    // same values.
    static ordered_json Event(const std::string& name, ordered_json params) {
        return {{"type", "event"}, {"name", name}, {"params", std::move(params)}};
    }
    static ordered_json Profile(const std::string& attribute, const std::string& kind,
                                ordered_json value) {
        // Each inner pair starts with a string, so the list becomes a JSON object and not an
        // array.
        return {{"type", "profile"}, {"attribute", attribute}, {"kind", kind}, {"value", value}};
    }
};

TEST_F(AnalyticsReportsTest, LevelFourCompletedIsTheAttributionMilestoneOfLevelFive) {
    // Levels 3 and 5 are the neighbours on either side of the milestone. Three completions with a
    // single attribution line show that just level 4 triggers it, and that the value sent is the
    // level reached, 4 + 1 = 5, as text.
    AnalyticsUtil::LevelCompleted(3, 10.0f);
    AnalyticsUtil::LevelCompleted(4, 12.5f);
    AnalyticsUtil::LevelCompleted(5, 30.0f);
    const std::vector<ordered_json> expected{
        {{"type", "rich_event"}, {"name", "af_level_achieved"}, {"values", {{"af_level", "5"}}}}};
    EXPECT_EQ(Attribution(), expected);

    const auto metrics = Metrics();
    // Each completion writes an event and then a profile update, so three calls give six lines and
    // level 4 owns indexes 2 and 3. The size is asserted because the lines below index into the
    // list.
    ASSERT_EQ(metrics.size(), 6u);
    EXPECT_EQ(metrics[2], Event("level_completed", {{"level", 4}, {"time", 12.5}}));
    EXPECT_TRUE(metrics[2]["params"]["time"].is_number_float());
    EXPECT_EQ(metrics[3], Profile("level", "number", 5));
}

TEST_F(AnalyticsReportsTest, FailedLevelSendsItsNumberAndMovesTheProfileToTheNextOne) {
    AnalyticsUtil::LevelFailed(7, 42.25f, AnalyticsUtil::FailReason::death);
    // The time passes from float to a JSON number, and 42.25 has an exact binary form, so plain
    // equality holds. A time such as 0.1f would not equal the literal 0.1. The profile moves on
    // after a failure as after a completion: 7 gives 8.
    const std::vector<ordered_json> expected{Event("level_failed", {{"level", 7}, {"time", 42.25}}),
                                             Profile("level", "number", 8)};
    EXPECT_EQ(Metrics(), expected);
    EXPECT_TRUE(Attribution().empty());
    EXPECT_TRUE(Social().empty());
}

TEST_F(AnalyticsReportsTest, LevelStartSetsTheProfileToThatLevel) {
    // The replay is set on purpose: without it, the missing random_level member below would prove
    // nothing.
    data::PlayerData::SetReplayLevelNumber(12);
    AnalyticsUtil::LevelStarted(12);
    // Unlike a completed or failed level, a start sends the level itself to the profile, 12 and
    // not 13.
    const std::vector<ordered_json> expected{Event("level_started", {{"level", 12}}),
                                             Profile("level", "number", 12)};
    EXPECT_EQ(Metrics(), expected) << "level reports never carry random_level";
}

TEST_F(AnalyticsReportsTest, CompletedLevelReachesTheSocialSdkOnlyOutsideAReplay) {
    // This first call runs before the test sets a replay and gives the one social line, with
    // fb_level 2 + 1 = 3. The second completion, of level 17, comes after the replay is set and
    // must add nothing there.
    AnalyticsUtil::LevelCompleted(2, 9.0f);
    data::PlayerData::SetReplayLevelNumber(17);
    AnalyticsUtil::LevelCompleted(17, 8.0f);
    const std::vector<ordered_json> expected{{{"type", "app_event"},
                                              {"name", "fb_mobile_level_achieved"},
                                              {"value_to_sum", nullptr},
                                              {"params", {{"fb_level", 3}}}}};
    EXPECT_EQ(Social(), expected);
    // The first completion fills indexes 0 and 1 with its event and profile lines, so index 2 is
    // the replayed level: the metrics service still hears of it.
    EXPECT_EQ(Metrics()[2], Event("level_completed", {{"level", 17}, {"time", 8.0}}));
}

TEST_F(AnalyticsReportsTest, ShareWhileReplayingIsFlaggedAndReachesAttribution) {
    // The replay number 9 differs from the reported level 51, so the flag depends on a replay
    // being set and not on the two numbers matching.
    data::PlayerData::SetReplayLevelNumber(9);
    AnalyticsUtil::Share(51, AnalyticsUtil::ShareResult::share);
    AnalyticsUtil::Share(51, AnalyticsUtil::ShareResult::close);
    const std::vector<ordered_json> metrics{
        Event("share_dialogue", {{"level", 51}, {"result", "share"}, {"random_level", true}}),
        Event("share_dialogue", {{"level", 51}, {"result", "close"}, {"random_level", true}})};
    EXPECT_EQ(Metrics(), metrics);
    // Two calls but one line: a closed dialogue goes to the metrics service alone.
    const std::vector<ordered_json> attribution{
        {{"type", "rich_event"}, {"name", "af_share"}, {"values", {{"af_description", "share"}}}}};
    EXPECT_EQ(Attribution(), attribution);
}

TEST_F(AnalyticsReportsTest, RateIsFlaggedOnlyWhenReplaying) {
    // Reported before a replay is set, this event must lack the random_level member altogether; a
    // member with the value false would fail the comparison.
    AnalyticsUtil::Rate(6, AnalyticsUtil::RateResult::rate);
    data::PlayerData::SetReplayLevelNumber(3);
    AnalyticsUtil::Rate(3, AnalyticsUtil::RateResult::close);
    const std::vector<ordered_json> expected{
        Event("rate_dialogue", {{"level", 6}, {"result", "rate"}}),
        Event("rate_dialogue", {{"level", 3}, {"result", "close"}, {"random_level", true}})};
    EXPECT_EQ(Metrics(), expected);
}

TEST_F(AnalyticsReportsTest, AdvertReportsCarryTheNetworkAndTheCountAtTheMoment) {
    // The count is changed between the two reports, so a value remembered from the first would
    // show up as a second 3. The report itself does not raise the count: it sends 3, then 4, just
    // as set here.
    data::PlayerData::SetRewardedAdsWatched(3);
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::double_reward,
                              AnalyticsUtil::AdResult::cancelled, AnalyticsUtil::AdType::rewarded,
                              5);
    data::PlayerData::SetRewardedAdsWatched(4);
    data::PlayerData::SetReplayLevelNumber(20);
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::revive, AnalyticsUtil::AdResult::watched,
                              AnalyticsUtil::AdType::rewarded, 20);
    // Each advert report writes its event first and the profile count second, even for a cancelled
    // advert. The network is not an argument of the call, yet it appears in both events.
    const std::vector<ordered_json> expected{
        Event("video_ads_watch", {{"placement", "double_reward"},
                                  {"result", "cancelled"},
                                  {"netowork", "max"},
                                  {"ad_type", "rewarded"},
                                  {"level", 5}}),
        Profile("rewarded_ads_watched", "number", 3),
        Event("video_ads_watch", {{"placement", "revive"},
                                  {"result", "watched"},
                                  {"netowork", "max"},
                                  {"ad_type", "rewarded"},
                                  {"level", 20},
                                  {"random_level", true}}),
        Profile("rewarded_ads_watched", "number", 4)};
    EXPECT_EQ(Metrics(), expected);
}

TEST_F(AnalyticsReportsTest, FirstStartSendsTheLanguageNameAndTheGameLocale) {
    AnalyticsUtil::FirstStart(engine::SystemLanguage::ChineseSimplified, "English");
    const std::vector<ordered_json> expected{
        Event("first_start", {{"user_locale", "ChineseSimplified"}, {"game_locale", "English"}})};
    EXPECT_EQ(Metrics(), expected);
}

TEST_F(AnalyticsReportsTest, ProfileDictionaryChoosesTheKindByType) {
    // The provider is called directly, without AnalyticsUtil, so that values of several types can
    // go through one dictionary.
    services::MetricsAnalyticsProvider metrics;
    // Booleans are sent as "boolean", the int, float and double as "number", and null as a
    // "string" with empty text. The expected lines follow the order of this list, so the order of
    // the entries has to survive the map.
    metrics.ReportUserProfileUpdate(services::AnyValueMap{{"flag", true},
                                                          {"count", 7},
                                                          {"ratio", 0.25f},
                                                          {"precise", 1.5},
                                                          {"name", std::string("Crow")},
                                                          {"nothing", nullptr}});
    // The overload for a single attribute must choose the kind in the same way as the dictionary
    // does.
    metrics.ReportUserProfileUpdate("vip", true);
    const std::vector<ordered_json> expected{
        Profile("flag", "boolean", true),  Profile("count", "number", 7),
        Profile("ratio", "number", 0.25),  Profile("precise", "number", 1.5),
        Profile("name", "string", "Crow"), Profile("nothing", "string", ""),
        Profile("vip", "boolean", true)};
    EXPECT_EQ(Metrics(), expected);
}

}  // namespace
