// brimble-sim balance and its worker, run as separate programs.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "e2e/SimProcess.h"

namespace brimble::testing {
namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

using SimBalanceTest = SimTest;

TEST_F(SimBalanceTest, EveryLevelIsPlayedAndReportedAsTableAndChart) {
    const std::filesystem::path out = _scratch / "report";
    const SimRun run =
        RunSim({"balance", "--runs", "1", "--seed", "5", "--out", out.string()}, _scratch);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.empty()) << "balance writes files, not standard output";
    EXPECT_NE(run.err.find("50/50 runs"), std::string::npos) << "the progress bar ends full";

    const std::string md = ReadAll(out / "balance.md");
    for (int level = 1; level <= 50; ++level) {
        const std::regex row("\\n\\| " + std::to_string(level) +
                             " \\| [^|]+ \\| \\d+[^|]* \\| (0|100) % \\| \\d+\\.\\d \\| "
                             "\\d+\\.\\d \\| [^|]+ \\|\\n");
        EXPECT_TRUE(std::regex_search(md, row)) << "level " << level << " in\n" << md;
    }
    EXPECT_NE(md.find("brimble-sim balance --runs 1 --seed 5"), std::string::npos);
    EXPECT_EQ(Count(md, " | Error "), 0) << "every worker reported";

    const std::string svg = ReadAll(out / "balance.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<circle "), 50);
    EXPECT_EQ(Count(svg, "<polyline "), 2);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(SimBalanceTest, AWorkerPlaysOneAttemptFromACleanStateAndLeavesNothingBehind) {
    const std::filesystem::path tmp = _scratch / "tmp";
    std::filesystem::create_directories(tmp);
    const SimRun run =
        RunSim({"attempt", "--level", "12", "--seed", "9"}, _scratch, {"TMPDIR=" + tmp.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.OutLines();
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].rfind("{\"level\":12,", 0), 0u) << lines[0];
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "its scratch data folder is removed";
}

}  // namespace
}  // namespace brimble::testing
