// The human-like player's imperfections: repeatable for a seed, with the documented figures.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "app/sim/PlayerModel.h"
#include "app/sim/PlayerSight.h"

namespace brimble::sim {
namespace {

struct Spread {
    double mean = 0.0;
    double deviation = 0.0;
};

// Calls draw n times and returns the mean and the sample deviation, which divides by n - 1, so n
// must be at least 2. Draws of 1, 2 and 3 give mean 2, squares 2 and deviation sqrt(2 / 2) = 1.
template <class Draw>
Spread SpreadOf(int n, Draw draw) {
    std::vector<double> values;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        values.push_back(draw());
        sum += values.back();
    }
    const double mean = sum / n;
    double squares = 0.0;
    for (double v : values) squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / (n - 1))};
}

TEST(PlayerModelTest, TheSameSeedDrawsTheSamePlayerAndAnotherSeedAnother) {
    // Builds a new model for each call, so nothing carries over between runs. The result holds the
    // latency and two numbers for each of 50 rounds, 101 in all, and equal seeds must match
    // exactly because the same draws are made in the same order.
    const auto draws = [](std::uint64_t seed) {
        PlayerModel model(seed);
        std::vector<double> out = {model.DeviceLatency()};
        for (int i = 0; i < 50; ++i) {
            out.push_back(model.DrawSightDelay());
            model.DrawPress();
            out.push_back(model.PressError(4.0f, 1.1f, 0.6f));
        }
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST(PlayerModelTest, ReactionTimesHaveTheDocumentedMeanAndSpreadWithinTheirBounds) {
    PlayerModel model(3);
    const PlayerFigures& f = model.Figures();
    double lowest = std::numeric_limits<double>::max();
    double highest = 0.0;
    // The extremes are caught inside the draw, because SpreadOf returns just the mean and the
    // deviation.
    const Spread reaction = SpreadOf(40000, [&] {
        const double r = model.DrawReaction();
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        return r;
    });
    EXPECT_NEAR(reaction.mean, 0.25, 0.005);
    // The spreads of independent parts add as squares, hence hypot: parts of 0.03 and 0.04 would
    // give 0.05.
    EXPECT_NEAR(reaction.deviation, std::hypot(f.reactionSpread, f.reactionTail), 0.005);
    EXPECT_GE(lowest, f.reactionMin);
    EXPECT_LE(highest, f.reactionMax);
    EXPECT_GT(highest, 0.45) << "reaction times have a long slow tail";

    // What the player acts on is older by the device's touch latency, one device a run.
    EXPECT_GE(model.DeviceLatency(), f.latencyMin);
    EXPECT_LE(model.DeviceLatency(), f.latencyMax);
    const Spread sight = SpreadOf(40000, [&] { return model.DrawSightDelay(); });
    // The latency is fixed for one model, so it shifts the mean of the sight delay by its full
    // amount.
    EXPECT_NEAR(sight.mean, 0.25 + model.DeviceLatency(), 0.005);
}

TEST(PlayerModelTest, PressErrorsGrowWithClosingSpeedAndTheLeadToForesee) {
    PlayerModel model(11);
    const auto spreadAt = [&](float closing, float targetSpeed) {
        return SpreadOf(40000, [&] {
            // A new press is drawn before each error, so that the samples belong to separate
            // presses and not to one press measured many times.
            model.DrawPress();
            return model.PressError(closing, targetSpeed, 0.8f);
        });
    };
    const Spread slow = spreadAt(3.0f, 0.0f);
    EXPECT_NEAR(slow.mean, 0.0, 0.01) << "as often early as late";
    // Twice the closing speed would double an error that is purely proportional to it; 1.8 leaves
    // room for sampling noise and for parts that do not grow.
    EXPECT_GT(spreadAt(6.0f, 0.0f).deviation, 1.8 * slow.deviation);
    EXPECT_GT(spreadAt(3.0f, 2.6f).deviation, slow.deviation) << "a walking target's lead";
}

TEST(PlayerModelTest, NowAndThenAPressGoesOffFarEarlyOrLate) {
    // Steady hands but for the lapses, so that each lapse stands out.
    PlayerFigures figures;
    // With the other sources of error at zero or close to it, whatever exceeds 0.01 s below must
    // be a lapse.
    figures.timingFloor = 0.001;
    figures.timingPerSpeed = 0.0;
    figures.latencyJitter = 0.0;
    figures.spotJudge = 0.0;
    PlayerModel model(5, figures);
    int early = 0;
    int late = 0;
    constexpr int kPresses = 40000;
    constexpr float kClosing = 3.0f;
    for (int i = 0; i < kPresses; ++i) {
        model.DrawPress();
        // PressError returns a distance, so dividing by the closing speed gives the time: 0.9 at
        // speed 3 is 0.3 s. The sign is kept, and negative means early.
        const double seconds = model.PressError(kClosing, 0.0f, 0.0f) / kClosing;
        // The limit is ten times the timing floor set above, so ordinary presses are skipped and
        // only lapses are counted.
        if (std::fabs(seconds) < 0.01) continue;
        EXPECT_GE(std::fabs(seconds), figures.lapseMin - 0.01);
        EXPECT_LE(std::fabs(seconds), figures.lapseMax + 0.01);
        ++(seconds < 0.0 ? early : late);
    }
    EXPECT_NEAR(double(early + late) / kPresses, figures.lapseChance, 0.01);
    // Lapses go either way about equally often. The share is taken of the lapses alone, not of all
    // presses.
    EXPECT_NEAR(double(early) / (early + late), 0.5, 0.05);
}

Walker WalkerAt(float x, float velocity, float targetX) {
    Walker w;
    w.x = x;
    w.velocity = velocity;
    w.targetX = targetX;
    return w;
}

// Makes a world whose only content given here is this one walker, for the sight to look at.
BotWorld StreetWith(const Walker& walker) {
    BotWorld street;
    street.Recall({walker}, 0.0f);
    return street;
}

TEST(PlayerSightTest, APlayerActsOnWhatTheySawAMomentAgoAndCannotSeeATurnComing) {
    PlayerSight sight;
    sight.Look(StreetWith(WalkerAt(0.0f, 1.0f, 0.15f)), 0.0, 0.2);
    sight.Look(StreetWith(WalkerAt(0.1f, 1.0f, 0.15f)), 0.1, 0.2);
    // It turned at 0.15 and walks back; the player still sees it walking on.
    const BotWorld turned = StreetWith(WalkerAt(0.1f, -1.0f, -3.0f));
    // Look takes the street, the time and the delay. At 0.2 with a delay of 0.15 the player knows
    // the street as of 0.05, so the look at 0.0 is the newest one old enough. Carried on for 0.2 s
    // at speed 1, the walker is believed to be at 0.2, beyond its real turning point of 0.15.
    const BotWorld believed = sight.Look(turned, 0.2, 0.15);
    ASSERT_EQ(believed.Walkers().size(), 1u);
    EXPECT_FLOAT_EQ(believed.Walkers()[0].x, 0.2f);
    EXPECT_FLOAT_EQ(believed.Walkers()[0].velocity, 1.0f);
    // The believed walker has no turning point within reach, so it keeps its speed: 0.2 + 5 x 1 =
    // 5.2.
    EXPECT_NEAR(BotWorld::WalkerXAt(believed.Walkers()[0], 5.0f), 5.2f, 1e-4)
        << "where it turns next is not on screen";

    // Once the delay has passed, the turn is seen.
    const BotWorld later = sight.Look(StreetWith(WalkerAt(0.0f, -1.0f, -3.0f)), 0.3, 0.05);
    // At 0.3 with a delay of 0.05 the player knows the street as of 0.25, and the look at 0.2
    // already had the walker going back.
    EXPECT_FLOAT_EQ(later.Walkers()[0].velocity, -1.0f);
    // Drops the earlier looks. The next one has nothing older to fall back on, so it returns the
    // street as given, with the walker at 0.1, despite the delay of 0.2.
    sight.Forget();
    EXPECT_FLOAT_EQ(sight.Look(turned, 5.0, 0.2).Walkers()[0].x, 0.1f)
        << "a new level starts from what is on screen";
}

}  // namespace
}  // namespace brimble::sim
