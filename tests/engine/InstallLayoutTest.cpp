// Where a program finds its content and clips: the override, the build tree, an installed
// prefix (anywhere), and a program whose location the system does not tell.
#include "engine/core/InstallLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/TempDir.h"

namespace brimble::engine {
namespace {

namespace fs = std::filesystem;

struct Case {
    std::string name;
    std::optional<std::string> contentOverride;
    std::optional<std::string> program;  // relative to the test's root
    std::string content;                 // expected, relative to the root ("" for none)
    std::string clips;
};

TEST(InstallLayoutTest, ContentAndClipsComeFromWhereTheProgramRuns) {
    const brimble::testing::TempDir root;
    // A build folder whose name the installed prefix starts with, so a textual prefix match
    // would take the install for the build.
    const fs::path build = root / "src/build/release";
    fs::create_directories(build / "tools");
    fs::create_directories(root / "src/build/release-staged/bin");
    fs::create_directories(root / "opt/brimble/bin");
    fs::create_directory_symlink(build, root / "linked-build");

    const std::vector<Case> cases = {
        {"build tree", std::nullopt, "src/build/release/brimble", "src/content",
         "src/build/release/clips"},
        {"build tree, a tool below it", std::nullopt, "src/build/release/tools/brimble-killtest",
         "src/content", "src/build/release/clips"},
        {"build tree through a link", std::nullopt, "linked-build/brimble", "src/content",
         "src/build/release/clips"},
        {"installed under /usr", std::nullopt, "usr/bin/brimble", "usr/share/brimble",
         "usr/share/brimble/clips"},
        {"installed in another prefix", std::nullopt, "opt/brimble/bin/brimble-sim",
         "opt/brimble/share/brimble", "opt/brimble/share/brimble/clips"},
        {"installed beside the build folder", std::nullopt, "src/build/release-staged/bin/brimble",
         "src/build/release-staged/share/brimble", "src/build/release-staged/share/brimble/clips"},
        {"override, installed", "elsewhere/content", "usr/bin/brimble", "elsewhere/content",
         "usr/share/brimble/clips"},
        {"override, build tree", "elsewhere/content", "src/build/release/brimble",
         "elsewhere/content", "src/build/release/clips"},
        {"program unknown", std::nullopt, std::nullopt, "src/content", "src/build/release/clips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallLayout layout;
        if (c.contentOverride) layout.contentOverride = root / *c.contentOverride;
        if (c.program) layout.programDir = (root / *c.program).parent_path();
        layout.buildDir = build;
        layout.sourceContent = root / "src/content";
        layout.installedContent = "../share/brimble";
        EXPECT_EQ(layout.ContentDir(), root / c.content);
        EXPECT_EQ(layout.ClipDir(), root / c.clips);
    }
}

TEST(InstallLayoutTest, ThisTestRunsFromTheBuildTreeAndReadsTheSourceContent) {
    const InstallLayout layout =
        InstallLayout::Of(fs::read_symlink("/proc/self/exe").parent_path());
    EXPECT_TRUE(layout.InBuildTree());
    if (!layout.contentOverride) {
        EXPECT_EQ(layout.ContentDir(), fs::path(BRIMBLE_CONTENT_DIR));
    }
    EXPECT_EQ(layout.ClipDir(), layout.buildDir / "clips");
}

}  // namespace
}  // namespace brimble::engine
