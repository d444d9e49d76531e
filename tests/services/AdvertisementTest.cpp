/*
 * Checks how the advertisement manager turns the outcomes of adverts into callbacks and log lines.
 * Most tests run against a simulated network whose policy picks the outcome, or which in
 * interactive mode shows a window with a countdown. The order matters: adverts have to load before
 * a show, the outcome comes in a later step of the main loop, and a placement has to load again
 * after its advert was shown. Tests step time with Seconds or Frames and compare the recorded
 * callback names. One test swaps in a scripted service to answer requests in its own order.
 */
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/services/AdvertService.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/DummyAdvertisementProvider.h"

using namespace brimble;
using engine::AdvertOutcome;
using engine::AdvertPolicy;
using engine::LocalAdvertNetwork;
using services::AdvertisementManager;

namespace {

class AdvertisementTest : public test::ServicesFixture {
  protected:
    // Creates the manager on first use and returns the same one afterwards, so a test can change
    // the advert service before the manager exists. The engine holds the component; the fixture
    // keeps only a pointer.
    AdvertisementManager& Manager() {
        if (!_manager) _manager = &engine.CreateObject("Ads").AddComponent<AdvertisementManager>();
        return *_manager;
    }
    /// Requests a rewarded video whose callbacks record their names in `calls`.
    void ShowRewarded() {
        // The callbacks go by position: clicked, rewarded, skipped, error. No test expects
        // "clicked", so a stray click report makes the comparison of calls fail.
        Manager().ShowRewardedVideo(
            [this] { calls.push_back("clicked"); }, [this] { calls.push_back("rewarded"); },
            [this] { calls.push_back("skipped"); }, [this] { calls.push_back("error"); });
    }
    // Needed before each show that should succeed, including repeated ones, since showing uses up
    // the loaded advert.
    void WaitForAdverts() { Seconds(LocalAdvertNetwork::kLoadSeconds); }

    std::vector<std::string> calls;

  private:
    AdvertisementManager* _manager = nullptr;
};

TEST_F(AdvertisementTest, ManagerSetsInstanceWhenCreated) {
    AdvertisementManager& manager = Manager();
    EXPECT_EQ(&manager, AdvertisementManager::Instance());
    EXPECT_EQ(Manager().BannerHeight(), 0.0f);
}

TEST_F(AdvertisementTest, NotReadyCallsOnErrorBeforeReturningAndLogsNothing) {
    ASSERT_FALSE(Manager().IsRewardedVideoAvailable()) << "adverts take a moment to load";
    ShowRewarded();
    EXPECT_EQ(calls, std::vector<std::string>{"error"});
    // A refused request is not queued: ten seconds later there is still just the one error. The
    // log stays empty because result lines are written for outcomes, and this request never got
    // one.
    Seconds(10);
    EXPECT_EQ(calls, std::vector<std::string>{"error"});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdvertisementTest, EachOutcomeRunsExactlyOneCallbackLaterAndIsLogged) {
    struct Case {
        AdvertPolicy policy;
        const char* callback;
        const char* line;
    };
    for (const Case& c :
         {Case{AdvertPolicy::Finished, "rewarded", "Rewarded video result: Finished"},
          Case{AdvertPolicy::Skipped, "skipped", "Rewarded video result: Skipped"},
          Case{AdvertPolicy::Failed, "error", "Rewarded video result: Failed"}}) {
        SCOPED_TRACE(c.line);
        // Set before the wait and the show, so that this round's advert ends with this round's
        // outcome.
        Network().SetPolicy(c.policy);
        calls.clear();
        log.Clear();
        WaitForAdverts();
        ASSERT_TRUE(Manager().IsRewardedVideoAvailable());
        ShowRewarded();
        EXPECT_TRUE(calls.empty()) << "the outcome arrives on the main loop, not inside the call";
        Seconds(2);
        EXPECT_EQ(calls, std::vector<std::string>{c.callback});
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    }
}

TEST_F(AdvertisementTest, PlacementLoadsTheNextAdvertAfterAShow) {
    WaitForAdverts();
    ShowRewarded();
    EXPECT_FALSE(Manager().IsRewardedVideoAvailable()) << "the advert on screen is used up";
    EXPECT_FALSE(Manager().IsInterstitialAvailable()) << "one advert on screen at a time";
    // The outcome arrives once this time has passed, and the screen is free again.
    Seconds(LocalAdvertNetwork::kPolicyShowSeconds);
    ASSERT_EQ(calls, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(Manager().IsRewardedVideoAvailable());
    // The interstitial was blocked only by the advert on screen and is ready at once. The rewarded
    // advert was consumed, so its placement needs another full load time.
    EXPECT_TRUE(Manager().IsInterstitialAvailable());
    WaitForAdverts();
    EXPECT_TRUE(Manager().IsRewardedVideoAvailable());
}

TEST_F(AdvertisementTest, NullCallbackForTheOutcomeIsSkipped) {
    WaitForAdverts();
    // No policy was set, and the simulated advert finishes by default, so the null in the rewarded
    // position is the one that would be called. The log line shows that the outcome was handled
    // and not lost.
    Manager().ShowRewardedVideo(nullptr, nullptr, nullptr, nullptr);
    Seconds(2);
    EXPECT_TRUE(log.Contains("Rewarded video result: Finished"));
}

TEST_F(AdvertisementTest, UnavailablePolicyIsNeverReady) {
    Network().SetPolicy(AdvertPolicy::Unavailable);
    Seconds(5);
    EXPECT_FALSE(Manager().IsRewardedVideoAvailable());
    EXPECT_FALSE(Manager().IsInterstitialAvailable());
    ShowRewarded();
    EXPECT_EQ(calls, std::vector<std::string>{"error"});
}

TEST_F(AdvertisementTest, InterstitialClosesOnSkipOrFinishAndErrsOnFailure) {
    for (auto [policy, expected] :
         {std::pair{AdvertPolicy::Finished, "closed"}, std::pair{AdvertPolicy::Skipped, "closed"},
          std::pair{AdvertPolicy::Failed, "error"}}) {
        Network().SetPolicy(policy);
        calls.clear();
        WaitForAdverts();
        Manager().ShowInterstitial([this] { calls.push_back("clicked"); },
                                   [this] { calls.push_back("closed"); },
                                   [this] { calls.push_back("error"); });
        Seconds(2);
        EXPECT_EQ(calls, std::vector<std::string>{expected});
    }
    // The log is not cleared between rounds, so the three policies leave three result lines.
    EXPECT_EQ(log.Count("Interstitial result: "), 3);

    Network().SetPolicy(AdvertPolicy::Unavailable);
    calls.clear();
    // Unlike a rewarded video, which reports an error when it is not ready, an interstitial drops
    // the request without calling even its error callback.
    Manager().ShowInterstitial(nullptr, nullptr, [this] { calls.push_back("error"); });
    Seconds(2);
    EXPECT_TRUE(calls.empty()) << "an interstitial that is not ready does nothing";
}

TEST_F(AdvertisementTest, WindowCountdownDecidesUnlessThePlayerClosesEarly) {
    LocalAdvertNetwork& network = Network();
    // In interactive mode the window stays up until the countdown ends or Close is called.
    network.SetInteractive(true);
    WaitForAdverts();
    ShowRewarded();
    ASSERT_TRUE(network.Showing());
    EXPECT_EQ(network.Showing()->placement, "rewardedVideo");
    Seconds(2);
    EXPECT_NEAR(network.Showing()->secondsLeft, LocalAdvertNetwork::kCountdownSeconds - 2, 1e-6);
    network.Close();
    EXPECT_FALSE(network.Showing());
    // Close takes the window down at once, but its outcome waits for the next frame, like the
    // other outcomes of this network.
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"skipped"});

    calls.clear();
    WaitForAdverts();
    ShowRewarded();
    // Left alone for the whole countdown, the advert counts as finished, so the player is
    // rewarded.
    Seconds(LocalAdvertNetwork::kCountdownSeconds);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded"});
    EXPECT_FALSE(network.Showing());
    network.Close();  // nothing on screen: no second outcome
    Seconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded"});
}

// An ad service that hands its outcome callbacks to the test.
class ScriptedAdvertService : public engine::AdvertService {
  public:
    bool IsReady(std::string_view) const override { return true; }
    // Keeps the callback instead of answering it; its index in pending is the order of the
    // request, starting at 0.
    void Show(std::string_view, OutcomeCallback onOutcome) override {
        pending.push_back(std::move(onOutcome));
    }
    std::vector<OutcomeCallback> pending;
};

TEST_F(AdvertisementTest, EveryRequestGetsItsOwnOutcomeAndUnknownOutcomesCallNothing) {
    ScriptedAdvertService service;
    engine::AdvertService::SetInstance(&service);
    Manager().ShowRewardedVideo(
        nullptr, [this] { calls.push_back("first rewarded"); },
        [this] { calls.push_back("first skipped"); }, nullptr);
    Manager().ShowRewardedVideo(
        nullptr, [this] { calls.push_back("second rewarded"); },
        [this] { calls.push_back("second skipped"); }, nullptr);
    ShowRewarded();
    ASSERT_EQ(service.pending.size(), 3u);
    // Answered out of order on purpose: request 1 is skipped before request 0 finishes. A manager
    // that kept one shared set of callbacks would mix them up; the expected list is "second
    // skipped", then "first rewarded".
    service.pending[1](AdvertOutcome::Skipped);
    service.pending[0](AdvertOutcome::Finished);
    // 7 is none of the outcomes the manager maps to a callback. It calls nothing but is still
    // logged, as a number.
    service.pending[2](AdvertOutcome(7));
    // The service lives on this test's stack, so the global pointer is cleared before the test
    // ends.
    engine::AdvertService::SetInstance(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"second skipped", "first rewarded"}));
    EXPECT_TRUE(log.Contains("Rewarded video result: 7"));
}

TEST_F(AdvertisementTest, DummyProviderIsAlwaysAvailableAndNeverCallsBack) {
    services::DummyAdvertisementProvider dummy;
    EXPECT_TRUE(dummy.IsRewardedVideoAvailable());
    EXPECT_TRUE(dummy.IsInterstitialAvailable());
    EXPECT_EQ(dummy.BannerHeight(), 0.0f);
    dummy.ShowRewardedVideo([this] { calls.push_back("x"); }, [this] { calls.push_back("x"); },
                            [this] { calls.push_back("x"); }, [this] { calls.push_back("x"); });
    dummy.ShowInterstitial([this] { calls.push_back("x"); }, [this] { calls.push_back("x"); },
                           [this] { calls.push_back("x"); });
    // The dummy claims to be ready but drops the callbacks, so a caller that waits for an outcome
    // from it waits forever.
    Seconds(5);
    EXPECT_TRUE(calls.empty());
}

TEST(AdvertPolicyTest, ParsesTheSimulatorsWords) {
    EXPECT_EQ(LocalAdvertNetwork::ParsePolicy("finished"), AdvertPolicy::Finished);
    EXPECT_EQ(LocalAdvertNetwork::ParsePolicy("skipped"), AdvertPolicy::Skipped);
    EXPECT_EQ(LocalAdvertNetwork::ParsePolicy("failed"), AdvertPolicy::Failed);
    EXPECT_EQ(LocalAdvertNetwork::ParsePolicy("unavailable"), AdvertPolicy::Unavailable);
    // Matching is case-sensitive: "finished" parses, "Finished" gives no policy.
    EXPECT_EQ(LocalAdvertNetwork::ParsePolicy("Finished"), std::nullopt);
}

}  // namespace
