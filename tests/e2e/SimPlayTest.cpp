// brimble-sim play, run as a separate program: what it prints, what it leaves in its data
// folder, and how it refuses a bad command line.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "e2e/SimProcess.h"
#include "engine/StoreFaultTestSupport.h"
#include "engine/core/AppPaths.h"
#include "engine/core/DataFolderLock.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace brimble::testing {
namespace {

using nlohmann::json;

// Members in this order, nothing else, the clock with one decimal.
const std::regex kLine(
    R"re(\{"level":\d+,"result":"(won|failed)","reason":"(None|HitSwat|OutOfAmmo|Stuck)",)re"
    R"re("hits":\d+,"reward":\d+,"coins":-?\d+,"drops":\d+,"time":\d+\.\d\})re");

// Each line is matched as text before it is parsed, because parsing loses the order of the members
// and the way the numbers were written. A line that does not match is recorded as a failure and
// still parsed, so the caller's checks go on. Empty output gives an empty list, which callers
// catch by checking the size.
std::vector<json> Reports(const SimRun& run) {
    std::vector<json> reports;
    for (const std::string& line : run.OutLines()) {
        EXPECT_TRUE(std::regex_match(line, kLine)) << line;
        reports.push_back(json::parse(line));
    }
    return reports;
}

/// The levels of each metrics event named `name`, in the outbox's order.
std::vector<int> EventLevels(const std::filesystem::path& dataDir, const std::string& name) {
    // ReadAll gives an empty string for a file that cannot be opened, so a missing outbox ends as
    // an empty list and fails the comparison in the test instead of throwing.
    std::vector<int> levels;
    std::istringstream in(ReadAll(dataDir / "analytics" / "metrics.jsonl"));
    for (std::string line; std::getline(in, line);) {
        const json event = json::parse(line);
        // Reading with a default lets lines without a type or name pass as something else. The
        // level is then read without a default, since an event of the wanted name must carry one.
        if (event.value("type", "") == "event" && event.value("name", "") == name)
            levels.push_back(event["params"]["level"].get<int>());
    }
    return levels;
}

using SimPlayTest = SimTest;

// Follows one run through three places that must agree: the report lines, the saved preferences
// and the metrics outbox.
TEST_F(SimPlayTest, ThreeLevelsOnANewDataDirAreWonAndLeftInTheStoreAndOutbox) {
    const std::filesystem::path data = _scratch / "data";
    const SimRun run = RunSim({"play", "--data-dir", data.string(), "--levels", "3"}, _scratch);
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<json> reports = Reports(run);
    ASSERT_EQ(reports.size(), 3u) << run.out;
    // A first start gets 100 coins; each win is doubled by the finished advert.
    int coins = 100;
    for (int i = 0; i < 3; ++i) {
        const json& r = reports[std::size_t(i)];
        EXPECT_EQ(r["level"], i + 1);
        EXPECT_EQ(r["result"], "won");
        EXPECT_EQ(r["reason"], "None");
        // A drop can miss, so there may be more drops than hits but not fewer.
        EXPECT_GE(r["drops"].get<int>(), r["hits"].get<int>());
        // The expected balance is carried from level to level. Rewards of 30, 40 and 50 would give
        // 160, 240 and 340, so a reward credited once too often or too seldom shows at its own
        // level.
        coins += 2 * r["reward"].get<int>();
        EXPECT_EQ(r["coins"], coins) << "level " << i + 1;
    }
    // Standard error is captured separately and may hold other messages, so it is searched for the
    // start of a report instead of being required to be empty.
    EXPECT_EQ(run.err.find("{\"level\""), std::string::npos) << "report lines belong on stdout";

    // The program has exited by now, so this reads what was really saved. The default of -100
    // makes a missing key fail clearly. The level number is 4 because it names the next level to
    // play.
    engine::SqlitePreferenceStore store(data / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("LevelNumber", -100), 4);
    EXPECT_EQ(store.GetInt("Coins", -100), coins);
    EXPECT_EQ(EventLevels(data, "level_started"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EventLevels(data, "level_completed"), (std::vector<int>{1, 2, 3}));
}

TEST_F(SimPlayTest, TheSameSeedPlaysTheSameGame) {
    // Every call names a folder of its own, so no run starts from the coins or the level another
    // one left. The seed and the number of levels stay fixed, and the extra arguments choose the
    // player.
    const auto play = [&](const std::string& dir, std::vector<std::string> player) {
        std::vector<std::string> args = {
            "play", "--data-dir", (_scratch / dir).string(), "--levels", "2", "--seed", "42"};
        args.insert(args.end(), player.begin(), player.end());
        return RunSim(args, _scratch);
    };
    const SimRun first = play("a", {});
    const SimRun second = play("b", {});
    ASSERT_EQ(first.status, 0) << first.err;
    // Two empty outputs would also be equal, so the comparison means something only when there is
    // output.
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(first.out, second.out);
    // The perfect bot is the default player; the human-like one is as repeatable.
    EXPECT_EQ(play("c", {"--player", "perfect"}).out, first.out);
    // The status and the number of reports are checked first, so that the comparison with the
    // repeat is between two complete runs and not between two equal failures.
    const SimRun human = play("d", {"--player", "human"});
    ASSERT_EQ(human.status, 0) << human.err;
    EXPECT_EQ(Reports(human).size(), 2u) << human.out;
    EXPECT_EQ(play("e", {"--player", "human"}).out, human.out);
}

TEST_F(SimPlayTest, TheDoubleRewardIsTakenOnlyWhenTheAdvertFinishes) {
    // Each row pairs how the advert ends with how many times the reward is credited. One credit is
    // for the win itself, and the second depends on the advert.
    const struct {
        const char* ads;
        int rewardsCredited;
    } cases[] = {{"finished", 2}, {"skipped", 1}, {"failed", 1}, {"unavailable", 1}};
    for (const auto& c : cases) {
        // The folder is named after the outcome, so each case is a first start with 100 coins.
        // Without --levels a single level is played, which the size check below confirms.
        const SimRun run =
            RunSim({"play", "--data-dir", (_scratch / c.ads).string(), "--ads", c.ads}, _scratch);
        ASSERT_EQ(run.status, 0) << c.ads << ": " << run.err;
        const std::vector<json> reports = Reports(run);
        ASSERT_EQ(reports.size(), 1u) << c.ads;
        // With a reward of 30 the finished advert gives 160 coins and the other three outcomes
        // give 130.
        EXPECT_EQ(reports[0]["coins"], 100 + c.rewardsCredited * reports[0]["reward"].get<int>())
            << c.ads;
    }
}

TEST_F(SimPlayTest, TheRateScreenIsAnsweredAsTold) {
    // Level 5 is the first won level that brings the rate screen.
    const struct {
        const char* answer;
        int stored;  // RateUsResult: Rated 1, Postponed 2
    } cases[] = {{"rate", 1}, {"close", 2}};
    for (const auto& c : cases) {
        const std::filesystem::path data = _scratch / c.answer;
        const SimRun run =
            RunSim({"play", "--data-dir", data.string(), "--start-level", "5", "--rate", c.answer},
                   _scratch);
        ASSERT_EQ(run.status, 0) << c.answer << ": " << run.err;
        const std::vector<json> reports = Reports(run);
        ASSERT_FALSE(reports.empty());
        // The last report must be level 5, as the answer is given after that win.
        EXPECT_EQ(reports.back()["level"], 5);
        engine::SqlitePreferenceStore store(data / "prefs.sqlite");
        EXPECT_EQ(store.GetInt("RateUsResult", -1), c.stored) << c.answer;
        // Both answers must let the game go on, so the saved level is 6 whether the player rated
        // or closed the screen.
        EXPECT_EQ(store.GetInt("LevelNumber", -1), 6);
    }
}

TEST_F(SimPlayTest, ABadCommandLineGetsOneLineAndStatusTwo) {
    const std::string dir = (_scratch / "bad").string();
    // The rows cover a missing or unknown command, missing options and values, numbers out of
    // range or with trailing letters, words outside the accepted set and unknown options, for all
    // three commands. The program name is not part of a row.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"play"},
        {"play", "--data-dir"},
        {"play", "--data-dir", dir, "--levels", "0"},
        {"play", "--data-dir", dir, "--levels", "3x"},
        {"play", "--data-dir", dir, "--seed", "-1"},
        {"play", "--data-dir", dir, "--ads", "sometimes"},
        {"play", "--data-dir", dir, "--rate", "later"},
        {"play", "--data-dir", dir, "--start-level", "51"},
        {"play", "--data-dir", dir, "--turbo"},
        {"play", "--data-dir", dir, "--player", "robot"},
        {"balance", "--runs", "0"},
        {"balance", "--player", "everyone"},
        {"balance", "--workers", "0"},
        {"balance", "--continues", "-1"},
        {"attempt", "--seed", "3"},
        {"attempt", "--level", "3", "--continues", "0"},
    };
    for (const std::vector<std::string>& args : cases) {
        // The arguments are joined into one string because it is the only thing that tells the
        // rows apart in a failure message.
        std::string shown;
        for (const std::string& a : args) shown += " " + a;
        const SimRun run = RunSim(args, _scratch);
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        // This has to stop the test on empty text. With a size of 0, size() - 1 wraps round to the
        // same value that find returns for no match, and the next check would pass.
        ASSERT_FALSE(run.err.empty()) << shown;
        // The first line break must be the last character, which means exactly one complete line.
        // For "bad\n" the break is at 3 and the size is 4.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    }
    // The rows with a complete --data-dir share this folder, so one check after the loop covers
    // them together.
    EXPECT_FALSE(std::filesystem::exists(dir)) << "a refused command line touches nothing";
}

/// The shipped records, copied so that one of them can be changed; returns the environment
/// entry that points the game at the copy.
std::string ContentCopyWithLevel1(const TempDir& scratch, const std::string& level1) {
    const std::filesystem::path content = scratch / "content";
    // The parent folder must exist first, because the recursive copy creates Config itself but not
    // the folder above it.
    std::filesystem::create_directories(content);
    std::filesystem::copy(std::filesystem::path(BRIMBLE_CONTENT_DIR) / "Config", content / "Config",
                          std::filesystem::copy_options::recursive);
    // Written after the copy, since it replaces the Level1.json that came with it. The other
    // records stay as shipped, so the changed level is the one difference the program meets.
    scratch.Write("content/Config/Levels/Level1.json", level1);
    return "BRIMBLE_CONTENT_DIR=" + content.string();
}

TEST_F(SimPlayTest, AGameThatCannotEndIsReportedStuckWithStatusOne) {
    // Only SWAT on the street: the bot never drops, so the level never ends.
    const std::string env = ContentCopyWithLevel1(
        _scratch, R"({"goal":"hitCount","goalType":"man1","goalCount":3,)"
                  R"("people":[{"type":"swat","standing":2,"walking":0,"running":0}]})");
    const SimRun run =
        RunSim({"play", "--data-dir", (_scratch / "data").string()}, _scratch, {env});
    // Being stuck is a result of play and not a refused start, so there is a complete report on
    // standard output along with status 1.
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<json> reports = Reports(run);
    ASSERT_EQ(reports.size(), 1u) << run.out;
    EXPECT_EQ(reports[0]["level"], 1);
    EXPECT_EQ(reports[0]["result"], "failed");
    EXPECT_EQ(reports[0]["reason"], "Stuck");
    // No drop was made, so the end cannot have come from hitting the wrong person or from running
    // out of ammunition.
    EXPECT_EQ(reports[0]["drops"], 0);
}

TEST_F(SimPlayTest, BrokenContentStopsTheLaunchNamingTheFileAndTheField) {
    // The JSON is well formed and the one wrong thing is the text "two" where a number belongs, so
    // the error has to come from reading the field and not from parsing the file.
    const std::string env = ContentCopyWithLevel1(
        _scratch, R"({"goal":"hitCount","goalType":"man1","goalCount":3,)"
                  R"("people":[{"type":"man1","standing":"two","walking":0,"running":0}]})");
    const std::filesystem::path data = _scratch / "data";
    const SimRun run = RunSim({"play", "--data-dir", data.string()}, _scratch, {env});
    EXPECT_EQ(run.status, 1);
    // No report is printed, unlike a level that was started and failed, although both exit with
    // status 1.
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Level1.json"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("standing"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite")) << "nothing was played or saved";
}

// Whatever keeps the game from its save, it says so, exits 1 and leaves the folder as it was:
// another copy of the game on the folder, another program holding the save, a folder that
// cannot be reached.
TEST_F(SimPlayTest, AFolderItCannotOwnStopsTheLaunchAndIsLeftAlone) {
    const std::filesystem::path data = _scratch / "data";
    std::filesystem::create_directories(data);
    // A normal run first gives the folder a real save and outbox, so there is content that the
    // refused launches could damage.
    ASSERT_EQ(RunSim({"play", "--data-dir", data.string(), "--levels", "1"}, _scratch).status, 0);
    const std::filesystem::path save = data / "prefs.sqlite";
    // The bytes are kept from before any case, so a change made in one case also shows in those
    // after it.
    const std::string saved = ReadAll(save);
    // The link points to its own name, so following it never reaches a folder and the system gives
    // up with an error.
    std::filesystem::create_directory_symlink("loop", _scratch / "loop");

    // The hold function returns shared_ptr<void> so that a folder lock, a locking process and
    // nothing at all fit one table. The pointer still destroys the object by its real type.
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::function<std::shared_ptr<void>()> hold;
        const char* says;
    } cases[] = {
        {"another copy", data, [&] { return std::make_shared<engine::DataFolderLock>(data); },
         "Brimble is already running with the data folder"},
        {"another program", data,
         [&] {
             // The lock is taken by a separate process inside an exclusive transaction, which
             // keeps other connections out of the save for as long as that process holds it.
             return std::make_shared<LockingProcess>(
                 save, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM prefs");
         },
         "is in use by another program"},
        {"a loop of links", _scratch / "loop", [] { return nullptr; }, "Too many levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder lives until the end of this turn of the loop, so the obstacle is there for
        // the whole run and is released before the next case.
        const std::shared_ptr<void> held = c.hold();
        // The outbox is read once the holder is in place and just before the run, so the
        // comparison below covers the refused launch alone.
        const std::string outbox = ReadAll(data / "analytics" / "metrics.jsonl");
        const SimRun run = RunSim({"play", "--data-dir", c.folder.string()}, _scratch);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(save), saved);
        EXPECT_EQ(ReadAll(data / "analytics" / "metrics.jsonl"), outbox);
    }
}

// The help is searched for two fragments, while the version output must match completely, with its
// line break and nothing after it.
TEST_F(SimPlayTest, HelpAndVersionArePrintedAndSucceed) {
    const SimRun run = RunSim({"--help"}, _scratch);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("brimble-sim play --data-dir DIR"), std::string::npos);
    EXPECT_NE(run.out.find("--start-level"), std::string::npos);
    const SimRun version = RunSim({"--version"}, _scratch);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "brimble-sim " BRIMBLE_VERSION "\n");
}

}  // namespace
}  // namespace brimble::testing
