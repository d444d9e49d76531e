/*
 * Drives remote settings with an engine stepped by hand, while a JSON file in a temporary data
 * folder plays the server's answer. The fixture subscribes before a test fetches, so each finished
 * fetch adds one tuple to the reports, which the tests compare with the values the settings then
 * give. A test writes the file first, fetches, and then runs enough frames for the answer to
 * arrive.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteSettings.h"

using namespace brimble::engine;
using brimble::testing::TempDataDir;

namespace {

class RemoteSettingsTest : public ::testing::Test {
  protected:
    RemoteSettingsTest() {
        // The members are all built before this body runs, so the handler can append to the
        // reports although they are declared after the settings.
        settings.Completed().Add([this](bool fromServer, bool changed, int response) {
            reports.emplace_back(fromServer, changed, response);
        });
    }
    void RunFor(double seconds) {
        // The count is cut to a whole number of frames: 0.25 seconds gives 15 steps and 0.5 gives
        // 30.
        for (int i = 0; i < int(seconds * 60); ++i) engine.Step(1.0 / 60.0);
    }

    // Declared first, so the folder is there before the engine and settings are built and outlives
    // them both.
    TempDataDir dir;
    Engine engine;
    RemoteSettings settings;
    std::vector<std::tuple<bool, bool, int>> reports;
};

TEST_F(RemoteSettingsTest, ReportsOnTheMainLoopAfterStartEachTime) {
    settings.Start(engine);
    // Nothing may arrive within the first 15 frames, but the report must be there after 45.
    RunFor(0.25);
    EXPECT_TRUE(reports.empty()) << "the answer takes a moment";
    RunFor(0.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_tuple(true, false, 200)) << "no file: no overrides";
    EXPECT_EQ(settings.GetInt("InitialFreeCoins", 100), 100);

    dir.Write("remote-settings.json", R"({"InitialFreeCoins": 250, "Name": "text is ignored"})");
    settings.Fetch(engine);
    RunFor(1.0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], std::make_tuple(true, true, 200));
    EXPECT_EQ(settings.GetInt("InitialFreeCoins", 100), 250);
    EXPECT_EQ(settings.GetInt("Name", 1), 1);

    settings.Fetch(engine);
    RunFor(1.0);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], std::make_tuple(true, false, 200)) << "the same answer changes nothing";
}

TEST_F(RemoteSettingsTest, ABrokenAnswerIsLoggedOnceAndMeansNoOverrides) {
    dir.Write("remote-settings.json", R"({"InitialFreeCoins": 250})");
    settings.Start(engine);
    RunFor(1.0);
    ASSERT_EQ(settings.GetInt("InitialFreeCoins", 100), 250);

    // The JSON stops short. The 250 read earlier must not linger, so the lookup below falls back
    // to its default of 100.
    dir.Write("remote-settings.json", R"({"InitialFreeCoins": )");
    LogCapture log;
    settings.Fetch(engine);
    RunFor(1.0);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("remote-settings.json"));
    EXPECT_EQ(settings.GetInt("InitialFreeCoins", 100), 100);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(std::get<0>(reports[1]));
}

}  // namespace

namespace {

// What stands in the answer's place is never waited on nor read past a small limit.
TEST_F(RemoteSettingsTest, AnAnswerThatIsNoPlainSmallFileIsRefusedAtOnce) {
    const std::filesystem::path file = dir / "remote-settings.json";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a file of 1 MiB",
         [&] { dir.Write("remote-settings.json", "{\"a\":1" + std::string(1 << 20, ' ') + "}"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This clears away what the case before made. A pipe or link could not be created over an
        // existing path, and removing a link leaves its target alone.
        std::filesystem::remove(file);
        c.make();
        reports.clear();
        LogCapture log;
        // Opening a pipe without a writer can block, and the device never reaches an end, so
        // merely getting past the frames below proves something. The large file holds valid JSON
        // padded with spaces, which leaves its size as the reason to refuse it.
        settings.Fetch(engine);
        RunFor(1.0);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("not read"));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FALSE(std::get<0>(reports[0]));
        EXPECT_FALSE(settings.HasKey("a"));
    }
}

TEST_F(RemoteSettingsTest, TheAnswerCanComeFromAFileElsewhere) {
    // The browser page hands over what its host serves in a file of its own.
    dir.Write("host-answer.json", R"({"InitialFreeCoins": 300})");
    RemoteSettings::SetAnswerFile(dir.Path() / "host-answer.json");
    settings.Start(engine);
    RunFor(1.0);
    // The path is static and would carry over into later tests. Clearing it does not touch the 300
    // already fetched.
    RemoteSettings::SetAnswerFile({});
    EXPECT_EQ(settings.GetInt("InitialFreeCoins", 100), 300);
    EXPECT_EQ(RemoteSettings::DefaultFile(), dir.Path() / "remote-settings.json");
}

}  // namespace
