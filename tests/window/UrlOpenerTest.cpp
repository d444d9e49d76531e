/*
 * Runs UrlOpener against a small shell script and reads back, from a file the script writes, what
 * reached it. The fixture gives each test a temp folder and a PATH that starts there, and puts the
 * old PATH back afterwards. The file is complete only once the child has exited, so the first test
 * waits for the process before it reads.
 */
#include "backends/desktop/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"

using namespace brimble::engine;
using namespace brimble::engine::desktop;
using brimble::engine::sdl::testing::TempDir;

namespace {

// Puts a fake "xdg-open" first on PATH that writes each argument it got on a line of its own.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        // getenv returns null when PATH is unset, and a std::string must not be assigned from
        // null.
        _oldPath = path ? path : "";
        _args = dir.Path() / "args.txt";
        const auto script = dir.Path() / "xdg-open";
        // The temporary stream is closed at the end of this statement; Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << _args.string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (dir.Path().string() + ":" + _oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", _oldPath.c_str(), 1); }

    std::vector<std::string> ArgumentsOf(pid_t pid) {
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        std::ifstream in(_args);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TempDir dir;
    std::filesystem::path _args;
    std::string _oldPath;
};

TEST_F(UrlOpenerTest, TheAddressReachesTheOpenerAsOneArgumentWhateverItHolds) {
    const std::string urls[] = {
        "https://play.example.com/store/apps/details?id=com.quorvane.brimble",
        "https://x.example/?q=a b;touch /tmp/pwned&c=$(id)|cat `id` \"quoted\" 'single' > out",
        "market://details?id=a%20b*?[x]",
    };
    UrlOpener opener;
    for (const std::string& url : urls) {
        const pid_t pid = opener.Spawn(url);
        ASSERT_GT(pid, 0);
        const auto args = ArgumentsOf(pid);
        ASSERT_EQ(args.size(), 1u) << url;
        EXPECT_EQ(args[0], url);
    }
    // The second address would create this file if a shell ever interpreted it.
    EXPECT_FALSE(std::filesystem::exists("/tmp/pwned"));
}

TEST_F(UrlOpenerTest, WithoutAnOpenerNothingHappensButOneLogLine) {
    // Replaces the whole PATH with a folder that was never created, so an opener installed on the
    // machine cannot be found either.
    setenv("PATH", (dir.Path() / "empty").c_str(), 1);
    LogCapture log;
    UrlOpener opener;
    EXPECT_EQ(opener.Spawn("https://example.com/"), -1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(opener.Reap(), 0);
}

TEST_F(UrlOpenerTest, TextsThatAreNoAddressAreNotHandedToTheOpener) {
    LogCapture log;
    UrlOpener opener;
    for (const char* text : {"--help", "-x https://example.com", "", ":nothing", "no scheme here"})
        EXPECT_EQ(opener.Spawn(text), -1) << text;
    // The script alone writes this file, so its absence shows that it did not run.
    EXPECT_FALSE(std::filesystem::exists(_args));
    EXPECT_TRUE(UrlOpener::LooksLikeUrl("https://example.com"));
    EXPECT_TRUE(UrlOpener::LooksLikeUrl("itms-apps://x"));
}

}  // namespace
