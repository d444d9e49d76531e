/*
 * Checks the fixed tuning tables, the loading of level files by number, and the free coin count
 * that remote settings can change. The level test writes its own files into a temporary content
 * folder. The remote test steps an engine after each fetch and counts how often ConfigReceived is
 * raised; its steps build on one another, because the coin value lasts from one fetch to the next.
 */
#include <gtest/gtest.h>

#include "data/ConfigProvider.h"
#include "data/TempDir.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"

using namespace brimble::data;
using brimble::engine::Engine;
using brimble::engine::LogCapture;
using brimble::testing::TempContentDir;
using brimble::testing::TempDataDir;

// Pins the balance numbers, so a change to the tuning has to be made here as well.
TEST(ConfigProviderTest, TablesHoldTheTunedValues) {
    const std::pair<HumanState, int> coins[] = {
        {HumanState::Stand, 5},  {HumanState::Walk, 10},     {HumanState::Run, 15},
        {HumanState::Angry, 25}, {HumanState::PanicRun, 30}, {HumanState::Zombie, 35}};
    for (auto [state, value] : coins) EXPECT_EQ(ConfigProvider::CoinsPerHit(state), value);
    EXPECT_EQ(ConfigProvider::ComboPoints, (std::array<int, 4>{5, 10, 15, 20}));
    EXPECT_EQ(ConfigProvider::ComboText[0], "Combo!");
    EXPECT_EQ(ConfigProvider::ComboText[1], "Super Combo!");
    EXPECT_EQ(ConfigProvider::ComboText[2], "Mega Combo!");
    EXPECT_EQ(ConfigProvider::ComboText[3], "Giga Combo!");
    EXPECT_EQ(ConfigProvider::MaxLevelNumber, 50);
    EXPECT_EQ(ConfigProvider::DefaultLevelNumber, 1);
    EXPECT_EQ(ConfigProvider::MinReplayLevelNumber, 1);
    EXPECT_EQ(ConfigProvider::RateUsLevel, 5);
    EXPECT_EQ(ConfigProvider::RateUsLevelInterval, 10);
}

TEST(ConfigProviderTest, LoadLevelAsksForItsPathUnchanged) {
    EXPECT_EQ(ConfigProvider::LevelPath(1), "Config/Levels/Level1");
    EXPECT_EQ(ConfigProvider::LevelPath(7), "Config/Levels/Level7");
    EXPECT_EQ(ConfigProvider::LevelPath(50), "Config/Levels/Level50");
    // One past MaxLevelNumber still gets a path: LevelPath does not check the range.
    EXPECT_EQ(ConfigProvider::LevelPath(51), "Config/Levels/Level51");

    TempContentDir content;
    content.Write("Config/Levels/Level1.json", R"({"goalCount": 1})");
    content.Write("Config/Levels/Level50.json", R"({"goalCount": 50})");
    // A zero-padded name, which level 7 must not find because its path ends in Level7.
    content.Write("Config/Levels/Level07.json", R"({"goalCount": 7})");
    // Ends the test if nothing loads, since using the arrow on an empty optional below would be
    // undefined.
    ASSERT_TRUE(ConfigProvider::LoadLevel(1));
    EXPECT_EQ(ConfigProvider::LoadLevel(1)->goalCount, 1);
    EXPECT_EQ(ConfigProvider::LoadLevel(50)->goalCount, 50);
    EXPECT_EQ(ConfigProvider::LoadLevel(51), std::nullopt);
    EXPECT_EQ(ConfigProvider::LoadLevel(7), std::nullopt) << "no leading zeros";
    EXPECT_EQ(ConfigProvider::LoadLevel(0), std::nullopt);
    // Read afresh each time: nothing is cached.
    content.Write("Config/Levels/Level1.json", R"({"goalCount": 2})");
    EXPECT_EQ(ConfigProvider::LoadLevel(1)->goalCount, 2);
}

TEST(ConfigProviderTest, EachRemoteReportUpdatesTheFreeCoinsAndRaisesConfigReceived) {
    EXPECT_EQ(ConfigProvider::ConfigReceived().Count(), 1u) << "starts with its do-nothing handler";
    TempDataDir dir;
    const brimble::engine::ServiceContext context(brimble::engine::ServiceContext::Services{});
    Engine engine;
    int raised = 0;
    int coinsSeen = 0;
    auto token = ConfigProvider::ConfigReceived().Add([&] {
        ++raised;
        coinsSeen = ConfigProvider::InitialFreeCoins();
    });
    ConfigProvider::Initialize();
    ConfigProvider::Initialize();  // a second call subscribes nothing more
    auto run = [&] {
        brimble::engine::RemoteSettings::Instance().Fetch(engine);
        // Sixty steps of 1/60 s give the fetch one second of engine time to be answered and
        // reported.
        for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60.0);
    };

    const int before = ConfigProvider::InitialFreeCoins();
    LogCapture log;
    run();  // no answer file: the value stays
    // A second subscription from the repeated Initialize would make this 2.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ConfigProvider::InitialFreeCoins(), before);
    EXPECT_EQ(log.Count("Remote settings received"), 1);

    dir.Write("remote-settings.json", R"({"InitialFreeCoins": 250})");
    run();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(coinsSeen, 250) << "the value is in place when ConfigReceived runs";

    dir.Write("remote-settings.json", R"({"Other": 1})");
    run();  // a report without the key leaves the value as it was
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(ConfigProvider::InitialFreeCoins(), 250);
    EXPECT_EQ(log.Count("Remote settings received"), 3);

    // Out of the int range (above 2^63 once read as -100), or negative: refused with one
    // line, and the value before stands.
    for (const char* refused :
         {"18446744073709551516", "2147483648", "-2147483649", "-100", "-1"}) {
        // The first value is 2^64 - 100, which wraps to -100 when read as a signed 64-bit number.
        // The next two lie one step outside the int range at either end, and the last two fit an
        // int but are negative.
        SCOPED_TRACE(refused);
        // A new capture for each value, so that each refusal's line is counted alone.
        LogCapture refusal;
        dir.Write("remote-settings.json", std::string(R"({"InitialFreeCoins": )") + refused + "}");
        run();
        EXPECT_EQ(coinsSeen, 250);
        EXPECT_EQ(refusal.Count("InitialFreeCoins"), 1) << "one line";
    }
    // Zero is the lowest value accepted. It follows 250, so reading 0 shows that it was stored and
    // not refused like the negatives.
    dir.Write("remote-settings.json", R"({"InitialFreeCoins": 0})");
    run();
    EXPECT_EQ(coinsSeen, 0) << "nothing free is a value like any other";
    // The handler captures this test's locals by reference, so it must not stay subscribed once
    // they are gone.
    ConfigProvider::ConfigReceived().Remove(token);
}
