/*
 * Runs the game and a minimal SDL2 program as child processes and turns the numbers they report
 * into ratios against a goal. MeasureWindow checks for a display and the programs, then plays the
 * densest level once; that run settles the renderer options given to the minimal program and
 * leaves the draw and texture lists it reads. Handshakes does the launches behind start-up, exit
 * and idle CPU. The two sides share data through files in the work folder, so a run that writes a
 * list must come before the run that reads it. When a needed child fails, its figures come back
 * not measured, with the error as their text.
 */
#include "core/WindowFigures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/BenchGame.h"
#include "core/ChildProcess.h"
#include "core/HandshakeChild.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "floors/sdl/SavedRowsFile.h"

namespace brimble::bench {

namespace {

// Used for the frame and memory runs. The figure names and details spell out 1920 x 1080 on their
// own, so a change here must be made there too.
constexpr const char* kFullHd = "1920x1080";
// The game's own default window, for start-up.
constexpr const char* kDefaultWindow = "960x540";

// The result is cut at 63 characters. The format must take exactly one double, as the compiler
// cannot check a format passed in as a variable.
std::string Fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The 0.0 is no result: readers must look at `measured` first. The reason goes where a measured
// figure keeps its detail text.
Figure NotMeasured(std::string name, std::string why) {
    Figure f{std::move(name), 0.0, "x floor", 1.5, false, std::move(why)};
    f.measured = false;
    return f;
}

// These names are shared by the measured and the not measured paths, so a figure keeps its name
// whichever way a run ends.
const char* kStartup =
    "Start-up of brimble to the first presented lobby frame vs minimal SDL2 program";
const char* kExit = "Exit of brimble, quit to process exit, vs minimal SDL2 program";
const char* kLobby = "CPU of brimble idling in the lobby vs minimal SDL2 program";
const char* kFrame = "Frame of the densest level in the window vs minimal SDL2 program";
const char* kFrameTime = "Densest frame at 1920 x 1080 in software";
const char* kMemory =
    "Peak memory in the window at 1920 x 1080 vs minimal SDL2 program + decoded art";
// Handed to both programs' handshakes, so their CPU shares cover the same span, and printed in the
// lobby figure's detail.
constexpr double kIdleSeconds = 3.0;

// The renderer the game chose, as the minimal program's options.
std::vector<std::string> RendererArgs(const ChildResult& game) {
    // A value the game did not report counts the same as one reported as 0.
    const auto value = [&](const char* name) {
        const auto it = game.values.find(name);
        return it != game.values.end() && it->second != 0.0;
    };
    // The renderer kind must stay first and the shared-memory option second, as RendererName reads
    // them by position. A game reporting software 1 and shared_memory 1 gives "--software",
    // "--shared-memory".
    std::vector<std::string> args{value("software") ? "--software" : "--accelerated"};
    if (value("shared_memory")) args.push_back("--shared-memory");
    return args;
}

// Needs a list made by RendererArgs, which is never empty. A second entry can only be the
// shared-memory option, so the size alone tells the two software cases apart.
std::string RendererName(const std::vector<std::string>& args) {
    if (args[0] == "--accelerated") return "accelerated renderer";
    return args.size() > 1 ? "software renderer, shared-memory present" : "software renderer";
}

// brimble itself and the minimal program, each started, left in its lobby and quit, in turn.
std::vector<Figure> Handshakes(const WindowFigureOptions& o, const std::string& brimble,
                               const std::string& game, const std::string& floor,
                               const std::vector<std::string>& renderer) {
    // Seconds, and CPU share as a fraction of a core, with one entry per repetition. The game's
    // and the floor's vectors grow together, so they have the same length when the medians are
    // taken.
    std::vector<double> gReady, fReady, gExit, fExit, gCpu, fCpu;
    // A launch not counted first, as a player's second launch finds the pictures drawn by
    // the first in the store on disk (the floor draws from ready pixels too).
    const std::filesystem::path warm = o.workDir / "lobby-warm";
    // No idling is asked for, and the times of this launch are dropped: what counts is that it
    // succeeded and left a store in the warm folder.
    const HandshakeResult first =
        RunHandshake({brimble, "--data-dir", warm.string(), "--ready-handshake"}, 0.0);
    if (!first.ok)
        return {NotMeasured(kStartup, first.error), NotMeasured(kExit, first.error),
                NotMeasured(kLobby, first.error)};
    // The rows the game saved on quit, for the floor to save the same.
    const std::string rows = (o.workDir / "lobby-rows.txt").string();
    // Must follow the launch above, which leaves the store read here. The floor gets the file
    // through --rows.
    floors::WriteSavedRows(
        rows,
        PrefRowsOf(engine::SqlitePreferenceStore(engine::SqlitePreferenceStore::FileIn(warm))));
    // The lobby's own frame, with its pictures' pixels, for the floor to draw.
    const std::string lobbyDraws = (o.workDir / "lobby-draws.txt").string();
    const std::string lobbyPixels = (o.workDir / "lobby-pixels.bin").string();
    // A failure here does not end the measurement: the floor is then started without --draws and
    // --pixels.
    const ChildResult lobby =
        RunChild({game, "lobby", "--data-dir", (o.workDir / "lobby-drawn").string(), "--size",
                  kDefaultWindow, "--draws", lobbyDraws, "--pixels", lobbyPixels},
                 false);
    // This wording goes into the start-up and lobby details, so a reader can tell which picture
    // the floor drew.
    const std::string drawn = lobby.ok ? "the lobby's own frame, with its pictures' pixels"
                                       : "four window-size layers and twelve sprites (the "
                                         "lobby's frame could not be recorded: " +
                                             lobby.error + ")";
    // Game and floor take turns within each repetition, so a slow change in the machine's load
    // falls on both sides rather than on one.
    for (int r = 0; r < o.repetitions; ++r) {
        const std::string dir = (o.workDir / ("lobby-" + std::to_string(r))).string();
        const HandshakeResult g =
            RunHandshake({brimble, "--data-dir", dir, "--ready-handshake"}, kIdleSeconds);
        // A fresh file of the same table in a fresh folder, as the game's each time.
        const std::filesystem::path floorDir = o.workDir / ("floor-" + std::to_string(r));
        // A folder left by an earlier run would hand the floor an existing database instead of a
        // new one. The folder is then made again because SQLite creates the file but not its
        // parent folder.
        std::filesystem::remove_all(floorDir);
        std::filesystem::create_directories(floorDir);
        std::vector<std::string> floorArgs{floor,    "lobby",
                                           "--size", kDefaultWindow,
                                           "--save", (floorDir / "prefs.sqlite").string(),
                                           "--rows", rows};
        if (lobby.ok)
            floorArgs.insert(floorArgs.end(), {"--draws", lobbyDraws, "--pixels", lobbyPixels});
        // The floor must use the renderer the game chose, or the ratio would compare two renderers
        // instead of two programs.
        floorArgs.insert(floorArgs.end(), renderer.begin(), renderer.end());
        const HandshakeResult f = RunHandshake(floorArgs, kIdleSeconds);
        // The floor runs even if the game's launch failed; when both fail, the game's error is the
        // one reported.
        const std::string error = !g.ok ? g.error : f.error;
        // One failed launch gives up all three figures, including the repetitions already
        // collected, so a median never rests on fewer samples than the detail text claims.
        if (!g.ok || !f.ok)
            return {NotMeasured(kStartup, error), NotMeasured(kExit, error),
                    NotMeasured(kLobby, error)};
        gReady.push_back(g.readySeconds);
        fReady.push_back(f.readySeconds);
        gExit.push_back(g.exitSeconds);
        fExit.push_back(f.exitSeconds);
        gCpu.push_back(g.cpuShare);
        fCpu.push_back(f.cpuShare);
    }
    const std::string how = " (" + std::string(kDefaultWindow) + ", " + RendererName(renderer) +
                            ", median of " + std::to_string(o.repetitions) + ")";
    std::vector<Figure> figures;
    // Divides the median of one side by the median of the other, not the median of per-repetition
    // ratios. The scale touches only the text: medians of 0.130 s and 0.100 s give the value 1.3
    // and, with scale 1e3, "game 130.0 ms, minimal program 100.0 ms".
    const auto pair = [&](const char* name, double goal, std::vector<double>& gameSide,
                          std::vector<double>& bare, const char* format, double scale,
                          const std::string& what) {
        const double g = Median(gameSide), f = Median(bare);
        Figure figure{name, g / f, "x floor", goal, false, ""};
        figure.detail = "game " + Fixed(format, g * scale) + ", minimal program " +
                        Fixed(format, f * scale) + " " + what + how;
        figures.push_back(figure);
    };
    pair(kStartup, 1.3, gReady, fReady, "%.1f ms", 1e3,
         "(the same window and renderer, the audio device where the game opens one, the saved "
         "game's SQLite file set up and its rows written, as a launch in a fresh folder does, " +
             drawn + ")");
    pair(kExit, 1.3, gExit, fExit, "%.1f ms", 1e3,
         "(a save of no changed row, as the game's after idling in the lobby: a commit and a "
         "checkpoint, then closing the same)");
    // The CPU share is a fraction, so 0.05 is printed as "5.0 %" through the scale of 1e2.
    pair(kLobby, 1.5, gCpu, fCpu, "%.1f %%", 1e2,
         "of a core over " + Fixed("%.0f s", kIdleSeconds) + " (drawing " + drawn +
             " at 60 frames a second)");
    return figures;
}

}  // namespace

// Returns the same six figures in the same order on each path, measured or not: start-up, exit,
// lobby, frame, frame time, memory. A new figure has to be added to the early returns as well.
std::vector<Figure> MeasureWindow(const WindowFigureOptions& o) {
    const std::string game = (o.programDir / "brimble-bench-window").string();
    const std::string floor = (o.programDir / "brimble-floor-sdl").string();
    const std::string brimble = (o.programDir / "brimble").string();
    std::vector<Figure> figures;
    std::string why;
    // Only tests that one of the variables is set. A display that is named but cannot be opened
    // shows up later, as a failed child.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        why = "no display (run under Xvfb: scripts/bench does)";
    else if (!std::filesystem::exists(game) || !std::filesystem::exists(floor))
        why = "brimble-bench-window or brimble-floor-sdl is not built beside brimble-sim";
    // An empty reason means there is nothing in the way. This return comes before the work folder
    // is created.
    if (!why.empty()) {
        for (const char* name : {kStartup, kExit, kLobby, kFrame, kFrameTime, kMemory})
            figures.push_back(NotMeasured(name, why));
        return figures;
    }
    std::filesystem::create_directories(o.workDir);

    const std::string draws = (o.workDir / "draws.txt").string();
    const std::string textures = (o.workDir / "textures.txt").string();
    // The game's side of both frame figures and of the memory figure comes from this single run,
    // along with the renderer choice and the lists in draws.txt and textures.txt.
    const ChildResult play = RunChild({game, "play", "--data-dir", (o.workDir / "play").string(),
                                       "--level", std::to_string(DensestLevel()), "--size", kFullHd,
                                       "--frames", "300", "--draws", draws, "--textures", textures},
                                      false);
    // Nothing below can go on without this run: even the launches need the renderer it reports.
    if (!play.ok) {
        for (const char* name : {kStartup, kExit, kLobby, kFrame, kFrameTime, kMemory})
            figures.push_back(NotMeasured(name, play.error));
        return figures;
    }
    const std::vector<std::string> renderer = RendererArgs(play);
    // A missing brimble costs only the three launch figures, as the other three use the bench
    // program and the floor.
    if (std::filesystem::exists(brimble)) {
        const std::vector<Figure> pairs = Handshakes(o, brimble, game, floor, renderer);
        figures.insert(figures.end(), pairs.begin(), pairs.end());
    } else {
        for (const char* name : {kStartup, kExit, kLobby})
            figures.push_back(NotMeasured(name, "brimble is not built beside brimble-sim"));
    }
    // The floor draws the frame with its pictures' own pixels (see-through parts cost a blend
    // less than opaque ones), recorded by a run of its own, as keeping them raises the peak.
    const std::string pixelDraws = (o.workDir / "draws-with-pixels.txt").string();
    const std::string pixels = (o.workDir / "pixels.bin").string();
    // Only the files of this run are used; its numbers are ignored. It names its own texture list
    // so that it does not overwrite the one from the first run, which the memory floor reads.
    const ChildResult recorded = RunChild(
        {game, "play", "--data-dir", (o.workDir / "play-recorded").string(), "--level",
         std::to_string(DensestLevel()), "--size", kFullHd, "--frames", "2", "--draws", pixelDraws,
         "--textures", (o.workDir / "unused-textures.txt").string(), "--pixels", pixels},
        false);
    std::vector<std::string> frameArgs{floor,      "frame", "--size",  kFullHd,
                                       "--frames", "300",   "--draws", draws};
    // If the recording failed, the floor still draws the list of the first run, without the
    // pictures' own pixels.
    if (recorded.ok)
        frameArgs = {floor, "frame",   "--size",   kFullHd,    "--frames",
                     "300", "--draws", pixelDraws, "--pixels", pixels};
    frameArgs.insert(frameArgs.end(), renderer.begin(), renderer.end());
    // Takes the texture list of the run whose peak is compared, so the floor holds the pictures
    // that belong to that peak.
    std::vector<std::string> memoryArgs{floor, "memory", "--size", kFullHd, "--textures", textures};
    memoryArgs.insert(memoryArgs.end(), renderer.begin(), renderer.end());
    const ChildResult frame = RunChild(frameArgs, false);
    const ChildResult memory = RunChild(memoryArgs, false);

    if (frame.ok) {
        // Both are in microseconds, so the ratio needs no conversion and only the text divides by
        // 1e3: 8000 against 6400 gives 1.25, shown as 8.00 ms and 6.40 ms. A child that ends ok
        // must report these keys, as at() has no fallback.
        const double g = play.values.at("frame_us"), f = frame.values.at("frame_us");
        Figure figure{kFrame, g / f, "x floor", 1.5, false, ""};
        figure.detail =
            "game " + Fixed("%.2f ms", g / 1e3) + ", minimal program " + Fixed("%.2f ms", f / 1e3) +
            " drawing the same " + Fixed("%.0f", play.values.at("layers")) +
            " window-size layers and " + Fixed("%.0f", play.values.at("sprites")) +
            " smaller pictures (1920 x 1080, " + RendererName(renderer) + ", median of 300)";
        figures.push_back(figure);
        // An absolute time rather than a ratio: 12000 microseconds become the value 12.0, held
        // against 16.7.
        Figure time{kFrameTime, g / 1e3, "ms", 16.7, false, ""};
        time.detail =
            "one whole GameWindow::Frame of the densest level in play (events, step, "
            "drawing, presenting), " +
            RendererName(renderer) + ", median of 300; 60 frames a second need 16.7 ms";
        figures.push_back(time);
    } else {
        // The frame ratio and the frame time stand or fall together on the floor's run.
        figures.push_back(NotMeasured(kFrame, frame.error));
        figures.push_back(NotMeasured(kFrameTime, frame.error));
    }
    if (memory.ok) {
        // Kilobytes on both sides; dividing by 1024 is only for the text, so 204800 reads as 200.0
        // MB.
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
