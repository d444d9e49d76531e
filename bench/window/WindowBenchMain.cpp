// brimble-bench-window: the game in its window, as brimble runs it, for the window figures.
//   brimble-bench-window startup --data-dir DIR [--size WxH]
//       prints "ready" once the first frame showing the lobby has been presented
//   brimble-bench-window play --data-dir DIR --level N --draws FILE --textures FILE
//                        [--pixels FILE] [--size WxH] [--frames N]
//       starts level N, lets it play, then times N frames; prints frame_us, layers, sprites,
//       peak_kb and texture_kb, and writes the last frame's draw list and the textures held at
//       the peak of texture memory for the minimal SDL2 program; with --pixels, the content of
//       every texture the frame drew too (kept as they are made, which raises peak_kb).
//   brimble-bench-window lobby --data-dir DIR --draws FILE --pixels FILE [--size WxH]
//       shows the lobby for a second and writes its last frame's draw list, with the content
//       of every texture it drew, for the minimal SDL2 program's lobby.
// The renderer brimble would choose, unless --renderer NAME (or --software) forces one; both
// modes print "software 0|1" and "shared_memory 0|1" for the minimal program to match it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/desktop/DesktopParts.h"
#include "backends/sdl/GameWindow.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/GameController.h"
#include "scene/GameLaunch.h"
#include "scene/GameScene.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"
#include "window/DrawRecorder.h"

namespace {

using namespace brimble;

// With BRIMBLE_BENCH_PHASES in the environment, each phase of start-up is timed on stderr.
void Phase(const char* name) {
    static const bool on = std::getenv("BRIMBLE_BENCH_PHASES") != nullptr;
    static const auto start = std::chrono::steady_clock::now();
    if (on)
        std::fprintf(
            stderr, "phase %-12s %7.1f ms\n", name,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
}
namespace fs = std::filesystem;

struct Options {
    std::string mode;
    fs::path dataDir;
    int width = 960, height = 540;
    int level = 1;
    int frames = 300;
    std::string renderer;
    std::string draws, textures, pixels;
};

bool Parse(int argc, char** argv, Options& o) {
    if (argc < 2) return false;
    o.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool value = i + 1 < argc;
        if (arg == "--renderer" && value)
            o.renderer = argv[++i];
        else if (arg == "--software")
            o.renderer = "software";
        else if (arg == "--data-dir" && value)
            o.dataDir = argv[++i];
        else if (arg == "--level" && value)
            o.level = std::atoi(argv[++i]);
        else if (arg == "--frames" && value)
            o.frames = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--draws" && value)
            o.draws = argv[++i];
        else if (arg == "--textures" && value)
            o.textures = argv[++i];
        else if (arg == "--pixels" && value)
            o.pixels = argv[++i];
        else if (arg == "--size" && value) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else {
            return false;
        }
    }
    if (o.dataDir.empty()) return false;
    return o.mode == "startup" || (o.mode == "play" && !o.draws.empty() && !o.textures.empty()) ||
           (o.mode == "lobby" && !o.draws.empty() && !o.pixels.empty());
}

bool LobbyShown(const scene::GameScene& scene) {
    const ui::ScreenController* lobby = scene.uiManager->Screen(data::GameScreen::Lobby);
    return lobby && lobby->Object().ActiveInHierarchy();
}

// A drawn rectangle covering most of the window is a layer; anything smaller, a sprite.
bool IsLayer(const bench::floors::DrawItem& d, int width, int height) {
    return d.kind == bench::floors::DrawItem::Kind::Copy &&
           d.w * d.h >= 0.5f * float(width) * float(height);
}

int Run(const Options& o) {
    if (!o.pixels.empty()) bench::DrawRecorder::KeepPixels();
    fs::create_directories(o.dataDir);
    engine::AppPaths::SetDataDir(o.dataDir);

    engine::sdl::WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.renderer = o.renderer;
    engine::sdl::GameWindow window(engine::desktop::WithDesktopParts(windowOptions));
    if (!window.Open()) return 1;
    Phase("window");
    // The renderer chosen, for the minimal program to use the same.
    const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    std::printf("software %d\nshared_memory %d\n", window.IsSoftware() ? 1 : 0,
                window.IsSoftware() && acceleration && std::string(acceleration) == "0" ? 1 : 0);

    // As brimble launches: the content is checked before the scene is built.
    scene::GameLaunch::Settings settings;
    if (o.mode == "play") settings.startLevel = o.level;
    settings.backend = &window;
    scene::GameLaunch launch(settings);
    const scene::GameScene& scene = launch.Scene();
    Phase("scene");
    constexpr double kFrame = 1.0 / 60.0;
    constexpr int kGiveUp = 600;

    int frame = 0;
    while (!LobbyShown(scene) && frame++ < kGiveUp) {
        window.Frame(kFrame);
        Phase("frame");
    }
    if (std::getenv("BRIMBLE_BENCH_PHASES"))
        std::fprintf(stderr, "lobby shown after %d frame(s)\n", frame);
    if (!LobbyShown(scene)) {
        std::fputs("brimble-bench-window: the lobby never showed\n", stderr);
        return 1;
    }
    if (o.mode == "startup") {
        std::puts("ready");
        std::fflush(stdout);
        std::_Exit(0);  // what comes after the first frame is not start-up
    }
    if (o.mode == "lobby") {
        for (frame = 0; frame < 60; ++frame) window.Frame(kFrame);  // every picture arrived
        bench::DrawRecorder::BeginFrame();
        window.Frame(kFrame);
        bench::floors::WriteDrawList(o.draws, bench::DrawRecorder::FrameWithPixels(o.pixels));
        launch.Close();
        return 0;
    }

    // The level's start, timed frame by frame: the goal screen, then a second of play.
    std::vector<double> startMs;
    std::vector<std::uint64_t> startMade, startUploaded;
    const auto timedFrame = [&] {
        const std::uint64_t made = bench::DrawRecorder::TexturesMade();
        const std::uint64_t uploaded = bench::DrawRecorder::PixelsUploaded();
        const auto start = std::chrono::steady_clock::now();
        window.Frame(kFrame);
        startMade.push_back(bench::DrawRecorder::TexturesMade() - made);
        startUploaded.push_back(bench::DrawRecorder::PixelsUploaded() - uploaded);
        startMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    };
    const auto tapped = std::chrono::steady_clock::now();
    scene.gameController->StartGame(data::GameMode::Count);
    const double startGameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapped)
            .count();
    for (frame = 0; scene.gameController->IsPaused() && frame < kGiveUp; ++frame) timedFrame();
    const int playFrom = int(startMs.size());
    timedFrame();
    for (frame = 0; frame < 60; ++frame) timedFrame();  // a second of play first
    const auto longest = std::max_element(startMs.begin(), startMs.end());
    const auto over = [&](double ms) {
        return std::count_if(startMs.begin(), startMs.end(), [ms](double t) { return t > ms; });
    };
    std::printf(
        "start_game_ms %.1f\nstart_longest_ms %.1f\nstart_longest_frame %ld\n"
        "start_play_frame %d\nstart_frames %zu\nstart_over_25ms %ld\nstart_over_50ms %ld\n",
        startGameMs, *longest, long(longest - startMs.begin()), playFrom, startMs.size(),
        long(over(25.0)), long(over(50.0)));
    if (std::getenv("BRIMBLE_BENCH_PHASES"))
        for (std::size_t i = 0; i < startMs.size(); ++i)
            if (startMs[i] > 8.0 || startMade[i] > 0)
                std::fprintf(stderr, "start frame %zu: %.1f ms, %llu textures made, %llu pixels\n",
                             i, startMs[i], (unsigned long long)startMade[i],
                             (unsigned long long)startUploaded[i]);

    std::vector<double> micros;
    for (frame = 0; frame < o.frames; ++frame) {
        bench::DrawRecorder::BeginFrame();
        const auto start = std::chrono::steady_clock::now();
        window.Frame(kFrame);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    const std::vector<bench::floors::DrawItem> drawn =
        o.pixels.empty() ? bench::DrawRecorder::Frame()
                         : bench::DrawRecorder::FrameWithPixels(o.pixels);
    const auto layers = std::count_if(drawn.begin(), drawn.end(), [&](const auto& d) {
        return IsLayer(d, int(window.OutputSize().x), int(window.OutputSize().y));
    });
    bench::floors::WriteDrawList(o.draws, drawn);
    bench::floors::WriteDrawList(o.textures, bench::DrawRecorder::TexturesAtPeak());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frame_us %.1f\nlayers %ld\nsprites %ld\npeak_kb %ld\ntexture_kb %llu\n",
                micros[micros.size() / 2], long(layers), long(drawn.size()) - long(layers),
                usage.ru_maxrss,
                (unsigned long long)(bench::DrawRecorder::PeakTextureBytes() / 1024));
    std::fflush(stdout);

    launch.Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: brimble-bench-window startup|play|lobby --data-dir DIR [--level N] "
            "[--draws FILE] [--textures FILE] [--pixels FILE] [--size WxH] [--frames N] "
            "[--software|--renderer NAME]\n",
            stderr);
        return 2;
    }
    Phase("main");
    engine::Log::SetEchoToStderr(false);
    SDL_SetHint(SDL_HINT_APP_NAME, "Brimble");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "brimble-bench-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    Phase("sdl");
    int status = 1;
    try {
        status = Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brimble-bench-window: %s\n", e.what());
    }
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
    return status;
}
