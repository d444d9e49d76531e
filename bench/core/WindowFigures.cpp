#include "core/WindowFigures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/BenchGame.h"
#include "core/ChildProcess.h"

namespace brimble::bench {

namespace {

constexpr const char* kFullHd = "1920x1080";
// The game's own default window, for start-up.
constexpr const char* kDefaultWindow = "960x540";

std::string Fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Figure NotMeasured(std::string name, std::string why) {
    Figure f{std::move(name), 0.0, "x floor", 1.5, false, std::move(why)};
    f.measured = false;
    return f;
}

const char* kStartup = "Start-up to the first drawn lobby frame vs minimal SDL2 program";
const char* kFrame = "Frame of the densest level in the window vs minimal SDL2 program";
const char* kMemory =
    "Peak memory in the window at 1920 x 1080 vs minimal SDL2 program + decoded art";

Figure Startup(const WindowFigureOptions& o, const std::string& game, const std::string& floor) {
    std::vector<double> gameSamples, floorSamples;
    for (int r = 0; r < o.repetitions; ++r) {
        const std::string dir = (o.workDir / ("startup-" + std::to_string(r))).string();
        const ChildResult g =
            RunChild({game, "startup", "--data-dir", dir, "--size", kDefaultWindow}, true);
        const ChildResult f = RunChild({floor, "startup", "--size", kDefaultWindow}, true);
        if (!g.ok) return NotMeasured(kStartup, g.error);
        if (!f.ok) return NotMeasured(kStartup, f.error);
        gameSamples.push_back(g.readySeconds);
        floorSamples.push_back(f.readySeconds);
    }
    const double g = Median(gameSamples), f = Median(floorSamples);
    Figure figure{kStartup, g / f, "x floor", 1.5, false, ""};
    figure.detail = "game " + Fixed("%.1f ms", g * 1e3) + ", minimal program " +
                    Fixed("%.1f ms", f * 1e3) + " (" + kDefaultWindow + ", software renderer, " +
                    "median of " + std::to_string(o.repetitions) + ")";
    return figure;
}

}  // namespace

std::vector<Figure> MeasureWindow(const WindowFigureOptions& o) {
    const std::string game = (o.programDir / "brimble-bench-window").string();
    const std::string floor = (o.programDir / "brimble-floor-sdl").string();
    std::vector<Figure> figures;
    std::string why;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        why = "no display (run under Xvfb: scripts/bench does)";
    else if (!std::filesystem::exists(game) || !std::filesystem::exists(floor))
        why = "brimble-bench-window or brimble-floor-sdl is not built beside brimble-sim";
    if (!why.empty()) {
        for (const char* name : {kStartup, kFrame, kMemory})
            figures.push_back(NotMeasured(name, why));
        return figures;
    }
    std::filesystem::create_directories(o.workDir);
    figures.push_back(Startup(o, game, floor));

    const std::string draws = (o.workDir / "draws.txt").string();
    const std::string textures = (o.workDir / "textures.txt").string();
    const ChildResult play = RunChild({game, "play", "--data-dir", (o.workDir / "play").string(),
                                       "--level", std::to_string(DensestLevel()), "--size", kFullHd,
                                       "--frames", "300", "--draws", draws, "--textures", textures},
                                      false);
    if (!play.ok) {
        figures.push_back(NotMeasured(kFrame, play.error));
        figures.push_back(NotMeasured(kMemory, play.error));
        return figures;
    }
    const ChildResult frame =
        RunChild({floor, "frame", "--size", kFullHd, "--frames", "300", "--draws", draws}, false);
    const ChildResult memory =
        RunChild({floor, "memory", "--size", kFullHd, "--textures", textures}, false);

    if (frame.ok) {
        const double g = play.values.at("frame_us"), f = frame.values.at("frame_us");
        Figure figure{kFrame, g / f, "x floor", 1.5, false, ""};
        figure.detail = "game " + Fixed("%.2f ms", g / 1e3) + ", minimal program " +
                        Fixed("%.2f ms", f / 1e3) + " drawing the same " +
                        Fixed("%.0f", play.values.at("layers")) + " window-size layers and " +
                        Fixed("%.0f", play.values.at("sprites")) +
                        " smaller pictures (1920 x 1080, software renderer, median of 300)";
        figures.push_back(figure);
    } else {
        figures.push_back(NotMeasured(kFrame, frame.error));
    }
    if (memory.ok) {
        const double g = play.values.at("peak_kb"), f = memory.values.at("peak_kb");
        Figure figure{kMemory, g / f, "x floor", 1.5, false, ""};
        figure.detail = "game " + Fixed("%.1f MB", g / 1024) + ", minimal program holding the " +
                        Fixed("%.1f MB", play.values.at("texture_kb") / 1024) +
                        " of pictures the game held at most: " + Fixed("%.1f MB", f / 1024);
        figures.push_back(figure);
    } else {
        figures.push_back(NotMeasured(kMemory, memory.error));
    }
    return figures;
}

}  // namespace brimble::bench
