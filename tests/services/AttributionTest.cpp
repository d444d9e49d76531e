/*
 * Checks how the attribution client gets its developer key and that the key stays out of the
 * outbox and the log. The key comes from the build unless an environment variable replaces it.
 */
#include <cstdlib>
#include <string>

#include "ServicesFixture.h"
#include "engine/services/AttributionClient.h"
#include "services/analytics/AttributionAnalyticsProvider.h"

using namespace brimble;

namespace {

class AttributionTest : public test::ServicesFixture {};

TEST_F(AttributionTest, StartsTheClientWithTheKeyButNeverWritesOrLogsIt) {
    const std::string key = engine::AttributionClient::DeveloperKey();
    ASSERT_EQ(key.size(), 22u) << "the build's setting";
    services::AttributionAnalyticsProvider provider;
    provider.Share(3, services::AnalyticsUtil::ShareResult::share, false);

    EXPECT_TRUE(engine::AttributionClient::Instance().DebugLog());
    EXPECT_TRUE(log.Contains("Attribution: debug logging on"));
    const auto lines = ReadOutbox("attribution.jsonl");
    // One line comes from starting the client and one from the share, in that order.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], nlohmann::ordered_json({{"type", "init"}}));
    // The raw text is searched, so the key would be found in any member of any line.
    EXPECT_EQ(RawOutbox("attribution.jsonl").find(key), std::string::npos);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

TEST_F(AttributionTest, EnvironmentOverridesTheBuildKey) {
    ::setenv("BRIMBLE_ATTRIBUTION_DEV_KEY", "Zz9YyXx8WwVv7UuTt6SsRr", 1);
    EXPECT_EQ(engine::AttributionClient::DeveloperKey(), "Zz9YyXx8WwVv7UuTt6SsRr");
    ::setenv("BRIMBLE_ATTRIBUTION_DEV_KEY", "", 1);
    // A variable that is set but empty counts as not set, and the build's key comes back. The
    // variable is read on each call, since the answer changes within one process.
    EXPECT_EQ(engine::AttributionClient::DeveloperKey(), "Qm4TzK7wLd2PxH9sVb6RyE");
    ::unsetenv("BRIMBLE_ATTRIBUTION_DEV_KEY");
}

}  // namespace
