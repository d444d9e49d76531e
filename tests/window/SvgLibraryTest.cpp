// librsvg and cairo are opened on first need: a missing library or function is named, and a
// launch that finds every picture in the picture store never loads librsvg.
#include "backends/desktop/SvgLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "SdlTestSupport.h"

namespace brimble::engine::sdl::testing {
namespace {

namespace fs = std::filesystem;
using desktop::SvgLibrary;

TEST(SvgLibraryTest, AMissingLibraryOrFunctionIsNamedAndNoFunctionIsLeftBound) {
    struct Case {
        const char* soname;
        const char* function;
        const char* named;
    };
    const Case cases[] = {
        {"libbrimble-no-such-library.so.9", "cairo_create", "libbrimble-no-such-library.so.9"},
        {"libcairo.so.2", "cairo_no_such_function", "cairo_no_such_function"},
    };
    for (const Case& c : cases) {
        decltype(&cairo_create) create = nullptr;
        void (*other)() = nullptr;
        // The real function first, so that a failure after it must clear it again.
        const SvgLibrary::Symbol symbols[] = {SvgLibrary::Bind("cairo_create", create),
                                              SvgLibrary::Bind(c.function, other)};
        std::string error;
        EXPECT_FALSE(SvgLibrary::Open(c.soname, symbols, error)) << c.soname;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(create, nullptr) << c.soname;
        EXPECT_EQ(other, nullptr) << c.soname;
    }
}

TEST(SvgLibraryTest, LoadsLibrsvgWithTheCairoItDrawsThrough) {
    const SvgLibrary::Rsvg* rsvg = SvgLibrary::LoadRsvg();
    ASSERT_NE(rsvg, nullptr) << SvgLibrary::Failure();
    EXPECT_TRUE(SvgLibrary::RsvgLoaded());
    EXPECT_EQ(rsvg->cairo, SvgLibrary::LoadCairo());
    EXPECT_EQ(SvgLibrary::LoadRsvg(), rsvg) << "loaded once";
    EXPECT_NE(rsvg->handleRenderDocument, nullptr);
    EXPECT_NE(rsvg->cairo->surfaceWriteToPng, nullptr);
}

// brimble next to this test program, run offscreen for `frames` frames with its picture store
// in `cache`; what it logged.
std::string RunGame(const fs::path& dir, const fs::path& cache, const std::string& name,
                    int frames) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "brimble";
    std::vector<std::string> args = {
        program.string(), "--data-dir",          (dir / name).string(), "--seed", "1",
        "--frames",       std::to_string(frames)};
    std::vector<std::string> env = {"XDG_CACHE_HOME=" + cache.string(), "SDL_VIDEODRIVER=offscreen",
                                    "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_CACHE_HOME=", 15) != 0 &&
            std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 &&
            std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const fs::path log = dir / (name + ".log");
    EXPECT_EQ(RunLogged(args, log.string(), envp.data()), 0) << name << ": " << FileText(log);
    return FileText(log);
}

TEST(SvgLibraryTest, ALaunchThatFindsEveryPictureInTheStoreNeverLoadsLibrsvg) {
    TempDir dir;
    const fs::path cache = dir.Path() / "cache";
    const std::string loaded = "loaded librsvg";
    // Each from a fresh saved game, so that both show the same lobby; the crowd walks by the
    // clock, so the first runs long enough to have drawn what the second's first frames show.
    const std::string first = RunGame(dir.Path(), cache, "first", 30);
    EXPECT_NE(first.find(loaded), std::string::npos) << first;
    const std::string second = RunGame(dir.Path(), cache, "second", 3);
    EXPECT_EQ(second.find(loaded), std::string::npos) << second;
    EXPECT_EQ(second.find("[warning]"), std::string::npos) << second;
}

}  // namespace
}  // namespace brimble::engine::sdl::testing
