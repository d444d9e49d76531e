// brimble: the game in a window (brimble --help lists the options).
// With no display at all it says so and plays the headless game (brimble-sim) instead.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/window/ReadyHandshake.h"
#include "backends/desktop/DesktopParts.h"
#include "backends/desktop/PrefFolder.h"
#include "backends/sdl/GameWindow.h"
#include "engine/core/AppPaths.h"
#include "engine/core/ContentError.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/store/SaveInUse.h"
#include "scene/GameLaunch.h"
#include "scene/GameScene.h"
#include "scene/ScreenTour.h"

namespace {

using namespace brimble;
namespace fs = std::filesystem;

// What the command line asked for. An empty optional means the option was not given, so a seed of
// 0 still counts as a chosen seed.
struct Options {
    bool help = false;
    bool version = false;
    std::optional<fs::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::string renderer;  // empty: the cheapest that draws correctly
    int width = 960;
    int height = 540;
    int frames = 0;  // 0: until the window closes
    std::optional<fs::path> capture;
    std::optional<fs::path> screenshots;
    bool readyHandshake = false;
};

constexpr const char* kUsage =
    "Usage: brimble [OPTION]...\n"
    "  or:  brimble --screenshots DIR [--size WxH] [--seed S]\n"
    "A bird flies back and forth above a street and drops its load on the pedestrians below:\n"
    "fifty levels, combos, coins and a shop of five birds. With no display at all it says so\n"
    "and plays the headless game (brimble-sim) instead.\n"
    "\n"
    "Keys:\n"
    "  Space drops, Left and Right turn, Shift boosts, Enter starts or goes on, Esc goes back\n"
    "  (in play it opens the settings), F11 switches full screen. On a gamepad A drops, X turns,\n"
    "  the right trigger boosts. The mouse or a finger presses the on-screen buttons.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR     keep the saved game in DIR (default: the system's folder for Brimble,\n"
    "                     ~/.local/share/Quorvane/Brimble on Linux)\n"
    "  --software         draw with SDL's software renderer (no GPU needed)\n"
    "  --renderer NAME    draw with SDL's render driver NAME (opengl, opengles2, software, ...);\n"
    "                     by default the cheapest that draws correctly: an OpenGL that draws on\n"
    "                     the CPU counts as no GPU (the log says which renderer and why)\n"
    "  --seed S           seed the game's random numbers\n"
    "  --size WxH         window size in points (default 960x540)\n"
    "  --frames N         quit after N frames\n"
    "  --capture FILE     write the last frame to FILE as a PNG when the game ends\n"
    "  --screenshots DIR  play through every screen offscreen from a fresh saved game and\n"
    "                     write a picture of each to DIR/<screen>.png, then quit\n"
    "  --ready-handshake  for benchmarks: print \"ready\" once the lobby is on screen, then\n"
    "                     quit when standard input ends\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Environment:\n"
    "  BRIMBLE_CONTENT_DIR  read the records and pictures from this folder instead of the\n"
    "                       installed ones\n"
    "  SDL_VIDEODRIVER      SDL's window system (x11, wayland, ...)\n"
    "  SDL_AUDIODRIVER      SDL's sound output (pulseaudio, pipewire, alsa, ...)\n";

// Reads the arguments from left to right; an empty result is a usage error. An option given twice
// keeps its last value, and since --software and --renderer write the same field, the later of the
// two wins.
std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options that take a value test this before they advance `i`; without it `++i` would
        // reach the null pointer that ends argv.
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--help" || arg == "-h")
                o.help = true;
            else if (arg == "--version")
                o.version = true;
            else if (arg == "--software")
                o.renderer = "software";
            else if (arg == "--renderer" && hasValue)
                o.renderer = argv[++i];
            else if (arg == "--ready-handshake")
                o.readyHandshake = true;
            else if (arg == "--data-dir" && hasValue)
                o.dataDir = fs::path(argv[++i]);
            else if (arg == "--seed" && hasValue)
                o.seed = std::stoull(argv[++i]);
            else if (arg == "--frames" && hasValue)
                o.frames = std::max(0, std::stoi(argv[++i]));
            else if (arg == "--capture" && hasValue)
                o.capture = fs::path(argv[++i]);
            else if (arg == "--screenshots" && hasValue)
                o.screenshots = fs::path(argv[++i]);
            else if (arg == "--size" && hasValue) {
                const std::string size = argv[++i];
                // In "1280x720" the x is at index 4: the text before it gives 1280, the text after
                // it 720.
                const std::size_t x = size.find('x');
                if (x == std::string::npos) return std::nullopt;
                o.width = std::stoi(size.substr(0, x));
                o.height = std::stoi(size.substr(x + 1));
                // The lower limits also turn away zero and negative sizes.
                if (o.width < 160 || o.height < 90) return std::nullopt;
            } else {
                // An option that needs a value but stands last fails its `hasValue` test and ends
                // up here with the unknown ones.
                return std::nullopt;
            }
        } catch (const std::exception&) {
            // std::stoi and std::stoull throw for text that is no number and for numbers out of
            // range; both become a usage error.
            return std::nullopt;
        }
    }
    // The screenshots start from a saved game of their own and end by themselves.
    if (o.screenshots && (o.dataDir || o.frames > 0 || o.capture)) return std::nullopt;
    return o;
}

// The player's folder: --data-dir, else SDL's per-user folder for the game.
std::optional<fs::path> DataDir(const Options& options) {
    if (options.dataDir) {
        std::error_code ec;
        // With an error code this reports a failure instead of throwing, and a folder that already
        // exists is no error.
        fs::create_directories(*options.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "brimble: cannot use %s: %s\n", options.dataDir->c_str(),
                         ec.message().c_str());
            return std::nullopt;
        }
        return *options.dataDir;
    }
    std::string error;
    std::optional<fs::path> dir = engine::desktop::PrefFolder("Quorvane", "Brimble", error);
    if (!dir)
        std::fprintf(stderr, "brimble: no folder to save the game in (%s); use --data-dir DIR\n",
                     error.c_str());
    return dir;
}

// A launch that cannot go on: said on standard error and, to a player who started the game
// from a menu and sees no terminal, in a message box (not in runs driven by a program).
int Refuse(const Options& options, const std::string& why) {
    std::fprintf(stderr, "brimble: %s\n", why.c_str());
    // The box waits for a click, which would hold up a run of N frames, a benchmark or the picture
    // tour for good.
    if (options.frames == 0 && !options.readyHandshake && !options.screenshots)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brimble", why.c_str(), nullptr);
    return 1;
}

// No display: the same game, headless, one level played by the bot.
int PlayHeadless(const Options& options, const std::string& why) {
    fs::path sim;
    // SDL hands out the program's own folder in memory that the caller must free, or null. On null
    // `sim` stays empty and the test below gives up with a hint.
    if (char* base = SDL_GetBasePath()) {
        sim = fs::path(base) / "brimble-sim";
        SDL_free(base);
    }
    std::error_code ec;
    if (sim.empty() || !fs::is_regular_file(sim, ec)) {
        std::fprintf(stderr, "brimble: no display (%s); run brimble-sim play to play headless\n",
                     why.c_str());
        return 1;
    }
    std::fprintf(stderr, "brimble: no display (%s); playing the headless game instead\n",
                 why.c_str());
    // execv replaces the process without flushing stdio, so text still in a buffer would be lost.
    std::fflush(stderr);
    // Worked out here and passed on as --data-dir, so that the headless game uses the folder the
    // window game would have used.
    const auto dataDir = DataDir(options);
    if (!dataDir) return 1;
    std::vector<std::string> args = {sim.string(), "play",       "--levels",
                                     "1",          "--data-dir", dataDir->string()};
    if (options.seed) {
        args.push_back("--seed");
        args.push_back(std::to_string(*options.seed));
    }
    // execv wants an array of writable char pointers that ends in null. They point into the
    // strings of `args`, so `args` must not change or grow from here on.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(sim.c_str(), argv.data());
    // Reached only when execv failed: on success the headless game has taken over this process,
    // and its exit status is the one the caller sees.
    std::perror("brimble: cannot start brimble-sim");
    return 1;
}

// The tour of every screen, each picture as DIR/<name>.png.
int TakeScreenshots(engine::sdl::GameWindow& window, engine::Engine& engine,
                    const scene::GameScene& scene, const fs::path& dir) {
    // The hooks hold the parameters and `first` by reference, so they must not outlive this call;
    // the tour that takes them is a local as well.
    scene::ScreenTour::Hooks hooks;
    // Only the pictures are drawn: a frame is the window's events and the game's step. The
    // first one is the window's own, which sizes the camera the scene has just made.
    bool first = true;
    hooks.frame = [&window, &engine, &first] {
        // The exchange returns the old value and clears the flag in one go, so only the first call
        // takes this branch.
        if (std::exchange(first, false)) return window.Frame(scene::ScreenTour::FrameSeconds);
        SDL_Event event;
        while (SDL_PollEvent(&event)) window.HandleEvent(event);
        // Asked after the events are drained, so that a quit arriving in this frame is answered
        // before the game steps again.
        if (window.QuitRequested()) return false;
        if (!window.Paused()) engine.Step(scene::ScreenTour::FrameSeconds);
        return true;
    };
    hooks.capture = [&window, &dir](std::string_view name) {
        return window.Capture(dir / (std::string(name) + ".png"));
    };
    scene::ScreenTour tour(engine, scene, std::move(hooks));
    const std::vector<std::string> missing = tour.Run();
    if (missing.empty()) {
        std::fprintf(stderr, "brimble: %zu pictures in %s\n", scene::ScreenTour::Pictures().size(),
                     dir.c_str());
        return 0;
    }
    std::string names;
    // Puts a comma before each name but the first, as in "lobby, shop".
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "brimble: no picture of %s: %s\n", names.c_str(), tour.Failure().c_str());
    return 1;
}

// Runs the window game from locking its folder to the final save and returns the exit status. The
// order of the locals matters, as they are destroyed in reverse: the launch goes before the window
// it holds as its backend, and the lock goes last, so the folder stays locked until the game has
// saved.
int Play(const Options& options) {
    const auto dataDir = DataDir(options);
    if (!dataDir) return 1;
    const engine::DataFolderLock lock(*dataDir);
    if (!lock.Owned()) return Refuse(options, lock.Problem());
    // Set once the lock is held and before the launch is built, as `settings` below is given no
    // folder.
    engine::AppPaths::SetDataDir(*dataDir);

    engine::sdl::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.renderer = options.renderer;
    engine::sdl::GameWindow window(engine::desktop::WithDesktopParts(windowOptions));
    if (!window.Open()) return 1;

    scene::GameLaunch::Settings settings;
    // Without --seed the clock's tick count serves, so that games differ from one start to the
    // next.
    settings.seed =
        options.seed ? *options.seed
                     : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    if (options.screenshots) settings.prepareStore = &scene::ScreenTour::PrepareStore;
    settings.backend = &window;
    // An optional, so that it can be built inside the try block and still be there after it.
    std::optional<scene::GameLaunch> launch;
    try {
        // Broken content stops the launch here, naming the file and the field.
        launch.emplace(settings);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "brimble: %s\n", e.what());
        return 1;
    } catch (const engine::ServiceNotInstalledError& e) {
        std::fprintf(stderr, "brimble: %s\n", e.what());
        return 1;
    } catch (const engine::SaveInUse& e) {
        // Unlike the two errors above, this one goes through Refuse, so a player without a
        // terminal can see it too.
        return Refuse(options, e.what());
    }
    int status = 0;
    if (options.screenshots) {
        status = TakeScreenshots(window, launch->Engine(), launch->Scene(), *options.screenshots);
    } else {
        std::optional<app::ReadyHandshake> handshake;
        if (options.readyHandshake) {
            handshake.emplace(launch->Scene(), window);
            window.SetAfterPresent([&handshake] { handshake->AfterPresent(); });
        }
        // With 0 frames this lasts until the window closes. The capture comes after it and before
        // the launch is closed; if it fails, only the exit status changes and the game is still
        // closed in the usual way.
        window.Run(options.frames);
        if (options.capture && !window.Capture(*options.capture)) status = 1;
    }
    // Closing the launch ends the game as closing the window does: the game saves.
    launch->Close();
    return status;
}

// Starts SDL, finds out whether there is a display that anyone can see, and then plays in the
// window or hands over to the headless game. Each way out shuts SDL down first. Play has returned
// by then, so its window is gone before SDL_Quit.
int Run(const Options& options) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Brimble");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Copied before SDL_Quit, since the text belongs to SDL.
        const std::string why = SDL_GetError();
        SDL_Quit();
        // The pictures never fall back to the headless game: its execv would not return, and
        // Screenshots could not remove its temporary folder.
        if (options.screenshots) {
            std::fprintf(stderr, "brimble: no offscreen window for the pictures: %s\n",
                         why.c_str());
            return 1;
        }
        return PlayHeadless(options, why);
    }
    // With no display SDL falls back to its invisible drivers; those serve only when asked for
    // (screenshots, tests), else nobody would see the game.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" driver means no display and leads to the headless
    // game; with SDL_VIDEODRIVER=dummy it was asked for and play goes on.
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_Quit();
        return PlayHeadless(options, "only SDL's " + driver + " video driver");
    }
    // A failure here is only logged, as the game can be played without a gamepad.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Info(std::string("gamepads: not available: ") + SDL_GetError());
    const int status = Play(options);
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return status;
}

// Offscreen, with the software renderer and silent, from a fresh saved game in a temporary
// folder and a fixed seed, so that the pictures are the same on every machine and run.
int Screenshots(Options options) {
    std::error_code ec;
    fs::create_directories(*options.screenshots, ec);
    if (ec) {
        std::fprintf(stderr, "brimble: cannot write pictures to %s: %s\n",
                     options.screenshots->c_str(), ec.message().c_str());
        return 1;
    }
    // mkdtemp replaces the six X's in place and creates the folder, so `folder` holds the real
    // path afterwards. `ec` tells whether the system's temporary folder was found at all.
    std::string folder = (fs::temp_directory_path(ec) / "brimble-screenshots-XXXXXX").string();
    if (ec || mkdtemp(folder.data()) == nullptr) {
        std::fprintf(stderr, "brimble: no temporary folder for the saved game\n");
        return 1;
    }
    // Both must be set before Run starts SDL, and the 1 replaces a value from the user's
    // environment. Run compares the driver with this variable, so "offscreen" counts as asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.dataDir = fs::path(folder);
    options.renderer = "software";
    if (!options.seed) options.seed = 1;
    const int status = Run(options);
    // Run has returned, so the lock and the launch that used the folder are gone. `ec` is not read
    // again: a folder left behind does not change the status.
    fs::remove_all(folder, ec);
    return status;
}

}  // namespace

// Returns 2 for a wrong command line, 0 after --help or --version, and otherwise the status of the
// run. All arguments are parsed first, so --help beside an unknown option is still an error; given
// both, --help wins over --version.
int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::puts("brimble " BRIMBLE_VERSION);
        return 0;
    }
    return options->screenshots ? Screenshots(*options) : Run(*options);
}
