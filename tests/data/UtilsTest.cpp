/*
 * Covers three helpers: short number text, addition that stops at the int limits, and the visible
 * width in world units. The first two are plain tables; the width test changes a live camera step
 * by step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "data/Utils.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"

using namespace brimble::data;
using brimble::engine::Camera;
using brimble::engine::Engine;

// Thousands and millions are cut, not rounded: 1999 gives 1k and 999999 gives 999k. Negative
// numbers are written out in full.
TEST(UtilsTest, FormatNumberTruncatesToKAndM) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {0, "0"},        {999, "999"},    {1000, "1k"},          {1999, "1k"}, {999999, "999k"},
        {1000000, "1m"}, {2500000, "2m"}, {2147483647, "2147m"}, {-1, "-1"},   {-5000, "-5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumber(c.number), c.text) << c.number;
}

TEST(UtilsTest, SaturatingAddHoldsSumsToTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Operands are 64-bit because negating the int minimum gives 2147483648, one more than an int
    // holds. That is why kMin is widened before the minus sign is applied.
    const struct {
        std::int64_t a, b;
        int sum;
    } cases[] = {
        {2147483600, 174, kMax},
        {kMax, 1, kMax},
        {kMax, kMax, kMax},
        {100, -std::int64_t(kMin), kMax},
        {kMin, -1, kMin},
        {kMin, kMin, kMin},
        {-1, 80, 79},
        {200, 5, 205},
        {kMax, -1, kMax - 1},
        {0, -std::int64_t(kMin), kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(UtilsTest, ScreenWidthFollowsTheMainCamera) {
    EXPECT_NEAR(Utils::GetScreenWidth(), 17.78f, 0.005f) << "no camera: half-height 5, 16:9";
    Engine engine;
    Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), &camera);
    EXPECT_NEAR(Utils::GetScreenWidth(), 17.78f, 0.005f);
    camera.SetAspect(4.0f / 3.0f);
    EXPECT_NEAR(Utils::GetScreenWidth(), 13.33f, 0.005f);
    camera.SetOrthographicSize(6.0f);
    // Width is twice the half-height times the aspect: 2 * 6 * 4/3 = 16.
    EXPECT_NEAR(Utils::GetScreenWidth(), 16.0f, 0.005f);
}
