/*
 * Checks how a game start gives the player a segment, which provider gets reports first, and which
 * text stands for each enum member. The segment lives both in PlayerData and in the preference
 * store, and it is drawn from engine::Random, so the tests script or count the draws and look at
 * both places. The outbox then shows whether the segment was sent, and whether that came before
 * the start event.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include "AnalyticsFixture.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/analytics/AttributionAnalyticsProvider.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/MetricsAnalyticsProvider.h"
#include "services/analytics/SocialAnalyticsProvider.h"

using namespace brimble;
using data::PlayerData;
using services::AnalyticsUtil;

namespace {

class AnalyticsUtilTest : public test::AnalyticsFixture {
  protected:
    AnalyticsUtilTest() {
        AnalyticsUtil::Providers();
        // Clears what creating the providers may have written, so it must come after that call.
        std::filesystem::remove_all(DataDir() / "analytics");
    }
    // Reduces each metrics line to a short label, the event's name or "profile " and the
    // attribute, so that a test can compare the order of reports without their contents.
    std::vector<std::string> MetricsNames() const {
        std::vector<std::string> names;
        for (const auto& line : ReadOutbox("metrics.jsonl"))
            names.push_back(line["type"] == "event"
                                ? line["name"].get<std::string>()
                                : "profile " + line["attribute"].get<std::string>());
        return names;
    }
};

TEST_F(AnalyticsUtilTest, FirstGameStartAssignsTheSegmentSavesAndSendsItBeforeTheStart) {
    struct Case {
        double draw;
        const char* segment;
    };
    // The draws sit on both sides of each limit: 0.3299 is still A and 0.33 already B, 0.6599 is B
    // and 0.66 is C. A limit thus belongs to the segment above it, and the top value 1.0 stays in
    // C.
    for (const Case& c : {Case{0.0, "A"}, Case{0.3299, "A"}, Case{0.33, "B"}, Case{0.6599, "B"},
                          Case{0.66, "C"}, Case{1.0, "C"}}) {
        SCOPED_TRACE(c.draw);
        // Every case must look like a first start, so the segment is cleared in memory and in the
        // store, along with the outbox. Otherwise the segment from the previous case would count
        // as known and no draw would be made.
        PlayerData::SetSegment("");
        store.DeleteKey(PlayerData::SegmentKey);
        std::filesystem::remove_all(DataDir() / "analytics");
        engine::Random::ScriptNext({c.draw});
        AnalyticsUtil::GameStart(4);
        EXPECT_EQ(PlayerData::Segment(), c.segment);
        EXPECT_EQ(store.GetText(PlayerData::SegmentKey), c.segment) << "saved at once";
        EXPECT_EQ(MetricsNames(),
                  (std::vector<std::string>{"user_property", "profile segment", "start_game"}));
        EXPECT_EQ(ReadOutbox("metrics.jsonl")[0]["params"]["segment"], c.segment);
    }
}

TEST_F(AnalyticsUtilTest, KnownSegmentIsNeitherDrawnSavedNorSentAgain) {
    PlayerData::SetSegment("B");
    // The counter is compared with its own earlier value, so draws made before this point do not
    // matter.
    const auto draws = engine::Random::DrawCount();
    AnalyticsUtil::GameStart(9);
    EXPECT_EQ(engine::Random::DrawCount(), draws);
    EXPECT_FALSE(store.HasKey(PlayerData::LevelNumberKey)) << "no save";
    EXPECT_EQ(MetricsNames(), std::vector<std::string>{"start_game"});
    EXPECT_EQ(ReadOutbox("metrics.jsonl")[0]["params"]["level"], 9);
}

TEST_F(AnalyticsUtilTest, ReportsGoToMetricsThenSocialThenAttribution) {
    const auto& providers = AnalyticsUtil::Providers();
    ASSERT_EQ(providers.size(), 3u);
    // typeid of the dereferenced pointer gives the exact dynamic type, so a class derived from the
    // expected one would fail too.
    EXPECT_EQ(typeid(*providers[0]), typeid(services::MetricsAnalyticsProvider));
    EXPECT_EQ(typeid(*providers[1]), typeid(services::SocialAnalyticsProvider));
    EXPECT_EQ(typeid(*providers[2]), typeid(services::AttributionAnalyticsProvider));
}

TEST(AnalyticsNamesTest, MembersAreSentByTheirNames) {
    using U = AnalyticsUtil;
    // The texts are spelled out here because they are what the services receive: renaming a member
    // then fails this test instead of quietly changing the reported data.
    EXPECT_EQ(U::Name(U::AdSource::double_reward), "double_reward");
    EXPECT_EQ(U::Name(U::AdSource::interstitial), "interstitial");
    EXPECT_EQ(U::Name(U::AdSource::revive), "revive");
    EXPECT_EQ(U::Name(U::AdType::rewarded), "rewarded");
    EXPECT_EQ(U::Name(U::AdNetwork::max), "max");
    EXPECT_EQ(U::Name(U::AdResult::watched), "watched");
    EXPECT_EQ(U::Name(U::AdResult::clicked), "clicked");
    EXPECT_EQ(U::Name(U::AdResult::cancelled), "cancelled");
    EXPECT_EQ(U::Name(U::ShareResult::close), "close");
    EXPECT_EQ(U::Name(U::RateResult::rate), "rate");
    EXPECT_EQ(U::Name(U::FailReason::out_of_splots), "out_of_splots");
    EXPECT_EQ(U::Name(U::FailReason::death), "death");
}

}  // namespace
