// brimble-sim balance and its worker, run as separate programs.
#include <algorithm>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "e2e/SimProcess.h"

namespace brimble::testing {
namespace {

// Runs the balance and attempt commands of brimble-sim as child processes and checks their exit
// status, captured streams and files. The balance tests read the Markdown and SVG reports as plain
// text, where Count turns repeated markers into numbers; it resumes one character after each hit,
// so overlapping matches count too. The attempt tests read standard output by lines: one for each
// attempt, then a closing line with the continues used when continues were asked for. The status
// is asserted before any report is read, so a failed run shows its error stream first.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

using SimBalanceTest = SimTest;

// One run of 50 levels for each of two players makes the 100 runs of the progress bar and the 100
// circles of the chart. No player is named on the command line, so this also covers the default,
// which the report spells out as both.
TEST_F(SimBalanceTest, EveryLevelIsPlayedByBothPlayersAndReportedAsTablesAndChart) {
    const std::filesystem::path out = _scratch / "report";
    const SimRun run =
        RunSim({"balance", "--runs", "1", "--seed", "5", "--workers", "4", "--out", out.string()},
               _scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty()) << "balance writes files, not standard output";
    EXPECT_NE(run.err.find("100/100 runs"), std::string::npos) << "the progress bar ends full";

    const std::string md = ReadAll(out / "balance.md");
    const std::size_t human = md.find("\n## Human-like player\n");
    const std::size_t perfect = md.find("\n## Perfect player\n");
    ASSERT_NE(human, std::string::npos) << md;
    ASSERT_NE(perfect, std::string::npos) << md;
    EXPECT_LT(human, perfect) << "the human-like player heads the report";
    // The first section ends where the second begins, so a row missing from one player's table
    // cannot be made up for by the same level in the other's.
    for (const auto& [from, to] : {std::pair{human, perfect}, std::pair{perfect, md.size()}}) {
        const std::string section = md.substr(from, to - from);
        // A single run per level leaves only 0 or 100 % as a win rate and a whole number from 0 to
        // 2 as the mean of continues, hence the narrow patterns. The bar after the level number
        // keeps level 5 from matching the row of level 50.
        for (int level = 1; level <= 50; ++level) {
            // Goal, crowd, win rate, hits needed, mean drops, continues used, won with them,
            // failures.
            const std::regex row("\\n\\| " + std::to_string(level) +
                                 " \\| [^|]+ \\| \\d+[^|]* \\| (0|100) % \\| \\d+ % \\| "
                                 "\\d+\\.\\d \\| [0-2]\\.00 \\| (0|100) % \\| [^|]+ \\|\\n");
            EXPECT_TRUE(std::regex_search(section, row)) << "level " << level << " in\n" << section;
        }
    }
    EXPECT_NE(md.find("brimble-sim balance --runs 1 --seed 5 --player both --continues 2"),
              std::string::npos);
    EXPECT_EQ(Count(md, " | Error "), 0) << "every worker reported";
    EXPECT_EQ(Count(md, "Stuck"), 0) << "neither player stalls a level";

    const std::string svg = ReadAll(out / "balance.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<circle "), 100) << "a point per level and player";
    EXPECT_EQ(Count(svg, "<polyline "), 3) << "two win-rate curves and the drops";
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(SimBalanceTest, OnePlayerGivesOneTable) {
    const std::filesystem::path out = _scratch / "report";
    const SimRun run = RunSim({"balance", "--runs", "1", "--player", "perfect", "--continues", "0",
                               "--workers", "4", "--out", out.string()},
                              _scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string md = ReadAll(out / "balance.md");
    EXPECT_NE(md.find("\n## Perfect player\n"), std::string::npos) << md;
    EXPECT_EQ(md.find("Human-like"), std::string::npos) << md;
    // One run of 50 levels for a single player: half the points of the report for both.
    EXPECT_EQ(Count(ReadAll(out / "balance.svg"), "<circle "), 50);
}

TEST_F(SimBalanceTest, AWorkerPlaysOneAttemptFromACleanStateAndLeavesNothingBehind) {
    // The worker gets an empty temporary folder of this test's own, so that anything it leaves
    // there shows up in the check at the end.
    const std::filesystem::path tmp = _scratch / "tmp";
    std::filesystem::create_directories(tmp);
    const SimRun run =
        RunSim({"attempt", "--level", "12", "--seed", "9"}, _scratch, {"TMPDIR=" + tmp.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.OutLines();
    // Without the continues option there is no closing count, so the attempt's report is the only
    // line.
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].rfind("{\"level\":12,", 0), 0u) << lines[0];
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "its scratch data folder is removed";
}

TEST_F(SimBalanceTest, AWorkerWithContinuesPlaysOnUntilWonOrSpentAndSaysHowMany) {
    // Level 48 is among the hardest: some seeds fail the first attempt.
    bool sawAContinue = false;
    // No single seed is sure to fail the first attempt, so ten are tried and one that needs a
    // continue is enough. The other checks hold for each seed, won at once or not.
    for (const std::string seed : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}) {
        const SimRun run = RunSim(
            {"attempt", "--level", "48", "--seed", seed, "--player", "human", "--continues", "2"},
            _scratch);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = run.OutLines();
        ASSERT_GE(lines.size(), 2u) << run.out;
        std::smatch last;
        ASSERT_TRUE(std::regex_match(lines.back(), last, std::regex(R"(\{"continues":([0-2])\})")))
            << lines.back();
        const int continues = std::stoi(last[1]);
        // The last line is the count, not an attempt. With 2 continues the bounds below allow 3 to
        // 5 attempts; with 0 they allow exactly 1.
        const std::size_t attempts = lines.size() - 1;
        // A first attempt; each continue is an attempt of its own, and a spent one a restart.
        EXPECT_GE(attempts, std::size_t(1 + continues)) << run.out;
        EXPECT_LE(attempts, std::size_t(2 * continues + 1)) << run.out;
        // Holds both ways: a first attempt that was won needs no continue, and one that failed
        // must have used at least one of the two on offer.
        EXPECT_EQ(continues == 0, lines[0].find("\"result\":\"won\"") != std::string::npos)
            << run.out;
        sawAContinue = sawAContinue || continues > 0;
    }
    EXPECT_TRUE(sawAContinue) << "no seed needed a continue";
}

}  // namespace
}  // namespace brimble::testing
