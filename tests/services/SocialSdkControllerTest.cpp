/*
 * Checks how SocialSdkController holds back calls while the SDK is still initialising, and what
 * becomes of them once that ends in success or failure. Initialisation takes
 * SocialSdk::kInitFrames frames, so the tests step the engine by hand to stand just before or
 * after its end. The social outbox shows what was really sent, and InitRequests how often
 * initialisation was asked for.
 */
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/services/SocialSdk.h"
#include "services/analytics/SocialSdkController.h"

using namespace brimble;
using engine::SocialSdk;

namespace {

class SocialSdkControllerTest : public test::AnalyticsFixture {
  protected:
    // The SDK must not be ready yet, or the calls would go straight through and there would be no
    // queue to test.
    SocialSdkControllerTest() : AnalyticsFixture(/*socialReady=*/false) {}

    // "activate_app", or the app event's name and its "n" parameter.
    std::vector<std::string> Social() const {
        std::vector<std::string> out;
        for (const auto& line : ReadOutbox("social.jsonl"))
            out.push_back(line["type"] == "activate_app"
                              ? "activate"
                              : line["name"].get<std::string>() + " " + line["params"]["n"].dump());
        return out;
    }
    SocialSdk& Sdk() { return SocialSdk::Instance(); }
};

TEST_F(SocialSdkControllerTest, CallsBeforeTheSdkIsReadyRunAfterOneActivationInOrder) {
    services::SocialSdkController& controller = CreateSocialController();
    EXPECT_EQ(services::SocialSdkController::Instance(), &controller);
    controller.LogAppEvent("first", std::nullopt, {{"n", 1}});
    controller.LogAppEvent("second", 2.5f, {{"n", 2}});
    // Stops one frame short of the end, so the next single frame is the one that empties the
    // queue.
    Frames(SocialSdk::kInitFrames - 1);
    EXPECT_TRUE(Social().empty());
    Frames(1);
    EXPECT_EQ(Social(), (std::vector<std::string>{"activate", "first 1", "second 2"}));
    EXPECT_EQ(Sdk().InitRequests(), 1);
    // Index 2 is the second event, after the activation and the first event.
    EXPECT_EQ(ReadOutbox("social.jsonl")[2]["value_to_sum"], 2.5);

    controller.LogAppEvent("third", std::nullopt, {{"n", 3}});
    EXPECT_EQ(Social().back(), "third 3") << "once ready, calls go straight through";
    // A queue that was sent but not emptied could be sent again in these frames. Four lines are
    // right: one activation and three events.
    Frames(10);
    EXPECT_EQ(Social().size(), 4u) << "the queue was emptied";
}

TEST_F(SocialSdkControllerTest, ResumeDuringInitialisationQueuesAnotherActivationOnly) {
    services::SocialSdkController& controller = CreateSocialController();
    Frames(1);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(Sdk().InitRequests(), 1);
    // Coming back while initialisation is still running must not ask for it again. It only queues
    // an activation, behind the one from the start and ahead of the event logged next.
    engine.SetApplicationPaused(false);
    controller.LogAppEvent("event", std::nullopt, {{"n", 1}});
    EXPECT_EQ(Sdk().InitRequests(), 1);
    Frames(SocialSdk::kInitFrames);
    EXPECT_EQ(Social(), (std::vector<std::string>{"activate", "activate", "event 1"}));

    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(Social().back(), "activate") << "every return from the background activates";
    EXPECT_EQ(Sdk().InitRequests(), 1);
}

TEST_F(SocialSdkControllerTest, FailedInitialisationFlushesAnywayAndTheNextCallTriesAgain) {
    Sdk().SetInitSucceeds(false);
    services::SocialSdkController& controller = CreateSocialController();
    controller.LogAppEvent("lost", std::nullopt, {{"n", 1}});
    Frames(SocialSdk::kInitFrames);
    EXPECT_TRUE(Social().empty()) << "the SDK dropped what it could not send";
    // Two messages, because the queue held two calls: the activation from the start and the event.
    EXPECT_EQ(log.Count("Social SDK: not initialised"), 2);

    Sdk().SetInitSucceeds(true);
    controller.LogAppEvent("kept", std::nullopt, {{"n", 2}});
    // The failed attempt does not block later ones: this call asks for initialisation a second
    // time and waits in the queue. No activation comes before it in the outbox, as the earlier one
    // was dropped with the first attempt.
    EXPECT_EQ(Sdk().InitRequests(), 2);
    Frames(SocialSdk::kInitFrames);
    EXPECT_EQ(Social(), std::vector<std::string>{"kept 2"});
}

TEST_F(SocialSdkControllerTest, ControllerGoneBeforeCompletionIsNotCalled) {
    services::SocialSdkController& controller = CreateSocialController();
    // Destroys the controller while the SDK still has its completion to report; the reference
    // above must not be used after this. The frames below run past that moment, when a callback
    // into the destroyed object would do harm.
    engine.DestroyImmediate(controller.Object());
    EXPECT_EQ(services::SocialSdkController::Instance(), nullptr);
    Frames(SocialSdk::kInitFrames + 1);
    EXPECT_TRUE(Social().empty());
}

}  // namespace
