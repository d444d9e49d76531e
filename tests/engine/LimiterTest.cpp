#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using brimble::engine::Limiter;

namespace {

constexpr int kRate = 44100;

// `seconds` of a stereo sine at `level`, the right side at `rightShare` of the left.
std::vector<float> Sine(float level, double seconds, float rightShare = 1.0f) {
    std::vector<float> out;
    for (int i = 0; i < int(seconds * kRate); ++i) {
        const float v = level * float(std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate));
        out.push_back(v);
        out.push_back(v * rightShare);
    }
    return out;
}

float Peak(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

// The longest run of samples in a row at exactly the threshold: a flattened wave top.
int LongestFlat(const std::vector<float>& s, float threshold) {
    int longest = 0;
    int run = 0;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        run = std::abs(s[i]) >= threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(LimiterTest, NothingLeavesAboveTheThresholdHoweverLoudItComesIn) {
    for (float level : {0.5f, 1.0f, 3.0f, 40.0f, 1e30f}) {
        SCOPED_TRACE(level);
        Limiter limiter(kRate, 2, 0.8f, 0.89f, 0.15f);
        auto samples = Sine(level, 0.2);
        // A single wild spike as well, and what no sum should ever be.
        samples[1000] = -level * 5.0f;
        samples[2001] = std::numeric_limits<float>::infinity();
        samples[3000] = std::numeric_limits<float>::quiet_NaN();
        limiter.Process(samples);
        EXPECT_LE(Peak(samples), limiter.Threshold());
        EXPECT_TRUE(
            std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    }
}

TEST(LimiterTest, ALoudSoundIsEasedDownAheadOfItsPeaksNotFlattenedOnThem) {
    // Silence, then a sound that comes in at once four times too loud for full scale.
    Limiter limiter(kRate, 2, 1.0f, 0.89f, 0.15f);
    std::vector<float> samples(std::size_t(kRate / 10) * 2, 0.0f);
    const auto loud = Sine(4.0f, 0.2);
    samples.insert(samples.end(), loud.begin(), loud.end());
    limiter.Process(samples);
    EXPECT_LE(Peak(samples), limiter.Threshold());
    EXPECT_GT(Peak(samples), 0.8f * limiter.Threshold());
    EXPECT_LE(LongestFlat(samples, limiter.Threshold()), 1);
}

TEST(LimiterTest, AQuietMixOnlyGetsTheHeadroomGainALittleLater) {
    Limiter limiter(kRate, 2, 0.8f, 0.89f, 0.15f);
    EXPECT_EQ(limiter.LatencyFrames(), 88) << "2 ms at 44100 Hz";
    const auto in = Sine(0.5f, 0.1);
    auto out = in;
    limiter.Process(out);
    const std::size_t delay = std::size_t(limiter.LatencyFrames()) * 2;
    for (std::size_t i = 0; i < delay; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = delay; i < in.size(); ++i)
        ASSERT_FLOAT_EQ(out[i], in[i - delay] * 0.8f) << i;
    EXPECT_EQ(limiter.Reduction(), 1.0f);
}

TEST(LimiterTest, AfterALoudMomentTheGainComesBackSmoothlyAndKeepsTheStereoPicture) {
    Limiter limiter(kRate, 2, 1.0f, 0.89f, 0.15f);
    auto loud = Sine(2.0f, 0.05, 0.5f);
    limiter.Process(loud);
    // Both sides turned down alike: the right stays half the left.
    for (std::size_t i = 0; i < loud.size(); i += 2) {
        if (std::abs(loud[i]) > 0.1f) {
            ASSERT_NEAR(loud[i + 1] / loud[i], 0.5f, 1e-4f) << i;
        }
    }
    EXPECT_LT(limiter.Reduction(), 0.5f);

    auto quiet = Sine(0.4f, 1.0);
    limiter.Process(quiet);
    const std::size_t moment = kRate / 50 * 2;
    // Still held down just after (past the loud sound's end, still in the delay), back to
    // nearly all of it a second later.
    const std::size_t after = std::size_t(limiter.LatencyFrames()) * 2;
    EXPECT_LT(Peak(quiet, after, after + moment), 0.25f);
    EXPECT_GT(Peak(quiet, quiet.size() - moment), 0.39f);
    EXPECT_GT(limiter.Reduction(), 0.98f);
}

}  // namespace
