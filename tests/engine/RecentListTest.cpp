/*
 * Pushes far more entries than a bounded history may hold and checks what is left, first on the
 * bare list and then through the headless sound output that records plays.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessAudioOutput.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/RecentList.h"

using namespace brimble::engine;

TEST(RecentListTest, KeepsTheLatestEntriesInOrderAndStaysBounded) {
    RecentList<int, 4> list;
    // With a bound of 4 the checks accept 4 to 8 items, so old entries may linger a while.
    // Consecutive values ending in 99 show that only the oldest were dropped.
    for (int i = 0; i < 100; ++i) list.Push(i);
    const auto& items = list.Items();
    ASSERT_GE(items.size(), 4u);
    EXPECT_LE(items.size(), 8u);
    EXPECT_EQ(items.back(), 99);
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_EQ(items[i], items[i - 1] + 1);
}

TEST(RecentListTest, HeadlessSoundCountsEveryPlayWhileItsHistoryStaysBounded) {
    Engine engine;
    HeadlessAudioOutput output;
    // The output is a local held by pointer, so the last line of the test takes it out again
    // before it dies.
    AudioOutput::SetInstance(&output);
    auto& source = engine.CreateObject("s").AddComponent<AudioSource>();
    const AudioClip shot("shot_0");
    for (int i = 0; i < 5000; ++i) source.PlayOneShot(shot);
    EXPECT_EQ(output.CountOf("shot_0"), 5000);
    EXPECT_LE(output.History().size(), 2048u);
    EXPECT_EQ(output.History().back().clipId, "shot_0");
    output.Clear();
    EXPECT_EQ(output.CountOf("shot_0"), 0);
    AudioOutput::SetInstance(nullptr);
}
