/*
 * Times the game against bare floors, or against the wall clock, and turns the results into
 * Figures with the raw numbers in their detail text. MeasureHeadless picks the level and runs
 * PhysicsFigures, PlayedFigure and SaveFigure one after the other; each builds its own BenchGame
 * and destroys it on return, so two games are never alive together. A figure whose floor or
 * counter did not work is kept but marked as not measured, which makes Met() false whatever its
 * value. OneCoreScope is separate: MeasureHeadless does not pin the thread, so a caller that wants
 * one core holds the scope around the call.
 */
#include "core/HeadlessFigures.h"

#include <sched.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/AllocationCounter.h"
#include "core/BenchGame.h"
#include "data/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "floors/BareSqliteSave.h"
#include "floors/Box2dWorldAsGame.h"
#include "gameplay/GameController.h"

namespace brimble::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a sample cannot distort it.
template <class Fn>
double SecondsOf(Fn&& fn) {
    const auto start = Clock::now();
    fn();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Micro(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    return text;
}

std::string Milli(double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

constexpr int kFramesPerSecond = 60;
constexpr int kStepsPerSecond = 50;

// Makes three figures from one game, in an order that matters: the motion is recorded first, then
// the game and the floor are timed, and allocations are counted last, when no floor is running in
// between.
std::vector<Figure> PhysicsFigures(const HeadlessOptions& options, int level) {
    BenchGame game(options.workDir / "game", level, options.seed);
    game.StartLevel();
    game.Frames(kFramesPerSecond);  // a second of play before measuring

    // Recording copies the position of every body at each step, which would weigh on the timings;
    // the observer is detached again before this returns.
    const floors::WorldSetup setup = game.PhysicsSetup(kStepsPerSecond);
    game.Frames(kFramesPerSecond);
    const auto& gameWorld = game.Engine().GetSystem<engine::PhysicsWorld>();
    const engine::PhysicsWorld::Calls callsBefore = gameWorld.CallCounts();
    std::vector<double> gameSamples, floorSamples;
    for (int r = 0; r < options.repetitions; ++r)
        gameSamples.push_back(SecondsOf([&] { game.Frames(kFramesPerSecond); }));
    // The differences are taken before the interleaved loop below runs more frames, so they cover
    // exactly `repetitions` game seconds. With 30 repetitions, 2400 teleports are reported as 80
    // per second.
    const engine::PhysicsWorld::Calls& callsAfter = gameWorld.CallCounts();
    const std::uint64_t gameZeroSteps = callsAfter.zeroSteps - callsBefore.zeroSteps;
    const std::uint64_t gameTeleports = callsAfter.teleports - callsBefore.teleports;

    // Warm, as the game's world is: one world; the first replay, untimed, checks that it
    // moves every body exactly where the game did.
    floors::Box2dWorldAsGame world(setup);
    const float largestMiss = world.ReplayChecked();
    // Read after the checked replay, so that its calls are not counted among those of the timed
    // replays.
    const std::uint64_t floorTeleportsBefore = world.Teleports();
    const std::uint64_t floorZeroBefore = world.ZeroStepCalls();
    for (int r = 0; r < options.repetitions; ++r) {
        // Puts the bodies back to the recorded start outside the timed part; without it the next
        // replay would not begin where the recording did.
        world.Rewind();
        floorSamples.push_back(SecondsOf([&] { world.Replay(); }));
        // The game's samples again, interleaved, so both see the same load.
        gameSamples.push_back(SecondsOf([&] { game.Frames(kFramesPerSecond); }));
    }
    const double reps = double(options.repetitions);
    const double floorTeleports = double(world.Teleports() - floorTeleportsBefore) / reps;
    const double floorZeroSteps = double(world.ZeroStepCalls() - floorZeroBefore) / reps;
    // The game has twice as many samples as the floor, 60 against 30 by default; comparing medians
    // makes the unequal numbers harmless.
    const double gameSecond = Median(gameSamples);
    const double floorSecond = Median(floorSamples);
    const int crowd = game.CrowdSize();

    // Steady frames in which nothing is hit: the bird flies, nobody is struck.
    constexpr int kCountedFrames = 600;
    const AllocationScope scope;
    const std::uint64_t cBefore = AllocationCounter::CCount();
    // Tells a single burst from a steady trickle: 600 allocations in one frame and one in each of
    // 600 frames both average 1.0, but this count is 1 for the first and 600 for the second.
    int framesThatAllocated = 0;
    for (int f = 0; f < kCountedFrames; ++f) {
        const std::uint64_t before = AllocationCounter::Count();
        game.Frames(1);
        framesThatAllocated += AllocationCounter::Count() != before ? 1 : 0;
    }
    // Read before the texts below allocate.
    const std::uint64_t counted = scope.Allocations();
    const std::uint64_t cCounted = AllocationCounter::CCount() - cBefore;
    const double perFrame = double(counted) / kCountedFrames;

    std::vector<Figure> figures;
    // A sample is one game second, so its inverse is the speed: a median of 100 us gives 10000x,
    // which just meets the goal.
    Figure speed{"Densest level " + std::to_string(level) + ", headless, steady flight",
                 1.0 / gameSecond,
                 "x real time",
                 10000.0,
                 true,
                 ""};
    const engine::Engine& engine = game.Engine();
    speed.detail = "1 game second (60 frames, 50 fixed steps) in " + Micro(gameSecond) + "; " +
                   std::to_string(crowd) + " pedestrians; of " +
                   std::to_string(engine.ComponentCount()) + " components, Update visits " +
                   std::to_string(engine.UpdateWalkSize()) + " and FixedUpdate " +
                   std::to_string(engine.FixedUpdateWalkSize());
    figures.push_back(speed);
    // The goal is a maximum. With a floor of 80 us, a game second of 90 us gives 1.125 and meets
    // it, while 100 us gives 1.25 and does not.
    Figure physics{"Whole game per game second vs Box2D world set up as the game",
                   gameSecond / floorSecond,
                   "x floor",
                   1.2,
                   false,
                   ""};
    char missText[120];
    std::snprintf(missText, sizeof missText, "; replayed positions off the game's by at most %g",
                  double(largestMiss));
    char calls[200];
    std::snprintf(
        calls, sizeof calls, "per second, game: %.0f teleports, %.0f zero steps; floor: %.0f, %.0f",
        double(gameTeleports) / reps, double(gameZeroSteps) / reps, floorTeleports, floorZeroSteps);
    physics.detail = "game " + Micro(gameSecond) + ", Box2D alone with the game's " +
                     std::to_string(world.BodyCount()) + " bodies replaying the game's " +
                     std::to_string(world.RecordedSteps()) + " steps: " + Micro(floorSecond) +
                     " (" + std::to_string(int(1.0 / floorSecond)) + "x real time); " + calls +
                     missText;
    // Without recorded steps the floor had nothing to replay, so the ratio means nothing and the
    // text made above is replaced.
    if (setup.motion.empty()) {
        physics.measured = false;
        physics.detail = "the game's bodies kept changing: no step to copy";
    }
    figures.push_back(physics);
    Figure allocations{
        "Heap allocations in a steady frame (nothing hit)", perFrame, "per frame", 0.0, false, ""};
    allocations.detail = std::to_string(counted) + " allocations (operator new and malloc; " +
                         std::to_string(cCounted) + " of them by C code) in " +
                         std::to_string(kCountedFrames) + " frames; " +
                         std::to_string(framesThatAllocated) + " frames allocated";
    // Where nothing is counted the value is 0, which would pass a goal of 0 if the figure were not
    // marked.
    if (!AllocationCounter::Available()) {
        allocations.measured = false;
        allocations.detail = "this build's sanitizer keeps its own operator new";
    }
    figures.push_back(allocations);
    return figures;
}

Figure PlayedFigure(const HeadlessOptions& options, int level) {
    BenchGame game(options.workDir / "played", level, options.seed);
    game.StartLevel();
    const double startTime = game.Engine().GameTime();
    int drops = 0;
    // Ends an attempt that does not pause by itself: 300 game seconds, or 18000 frames.
    constexpr int kCapFrames = 300 * kFramesPerSecond;
    int frames = 0;
    // The time covers the search for a target in DropIfReady as well as the frames. Start-up and
    // the goal screen come before it, and the save on closing comes after.
    const double wall = SecondsOf([&] {
        while (!game.Scene().gameController->IsPaused() && frames < kCapFrames) {
            drops += game.DropIfReady() ? 1 : 0;
            game.Frames(1);
            ++frames;
        }
    });
    const double gameSeconds = game.Engine().GameTime() - startTime;
    Figure f{"Densest level " + std::to_string(level) + ", headless, one played attempt",
             gameSeconds / wall,
             "x real time",
             1000.0,
             true,
             ""};
    char text[160];
    std::snprintf(text, sizeof text, "%.1f game s in %s, %d drops, hits %d, ended: %s", gameSeconds,
                  Milli(wall).c_str(), drops, game.Scene().gameController->HitCount(),
                  game.Scene().gameController->IsPaused() ? "yes" : "no (cap)");
    f.detail = text;
    return f;
}

Figure SaveFigure(const HeadlessOptions& options, int level) {
    BenchGame game(options.workDir / "save", level, options.seed);
    data::PlayerData::Save();  // the rows exist, as after any save in play
    // Made after the game, whose constructor empties this folder, and destroyed before it, so the
    // database is closed when the folder is removed.
    floors::BareSqliteSave bare(options.workDir / "save" / "bare.sqlite");
    std::vector<floors::PrefRow> all = game.StoredRows();
    // Writes all the rows once, untimed, so that the timed writes meet a row that already exists,
    // as the game's saves do.
    bool floorOk = bare.Write(all);
    // A save writes only the rows that changed: each repetition is a save after a level paid
    // its coins, and the floor writes that one row too.
    std::vector<floors::PrefRow> rows;
    for (const floors::PrefRow& row : all)
        if (row.key == data::PlayerData::CoinsKey) rows.push_back(row);
    std::vector<double> gameSamples, floorSamples;
    for (int r = 0; r < options.repetitions; ++r) {
        // The amount has to change each time, because a save writes only changed rows and would
        // otherwise have nothing to write.
        data::PlayerData::SetCoins(data::PlayerData::Coins() + 5);
        for (floors::PrefRow& row : rows) row.number = data::PlayerData::Coins();
        gameSamples.push_back(SecondsOf([] { data::PlayerData::Save(); }));
        // Write stands before floorOk so that it runs even after an earlier failure; the other way
        // round, the short circuit would skip it and the sample would time nothing.
        floorSamples.push_back(SecondsOf([&] { floorOk = bare.Write(rows) && floorOk; }));
    }
    const double save = Median(gameSamples);
    const double floor = Median(floorSamples);
    Figure f{"PlayerData.Save vs bare SQLite transaction", save / floor, "x floor", 1.5, false, ""};
    f.detail = "Save " + Micro(save) + ", bare " + Micro(floor) + " (the " +
               std::to_string(rows.size()) + " changed row of " + std::to_string(all.size()) +
               ", WAL, synchronous FULL, then the journal copied into the file)";
    if (!floorOk) {
        f.measured = false;
        f.detail = "the bare SQLite floor could not write";
    }
    return f;
}

}  // namespace

// Each early return leaves _cpu at -1, which tells the destructor that there is nothing to
// restore. The 0 passed to the affinity calls means the calling thread, so the scope has to end on
// the thread that began it.
OneCoreScope::OneCoreScope() {
#if defined(__linux__)  // elsewhere (the simulator under Node) the figures run where they are
    cpu_set_t previous;
    if (sched_getaffinity(0, sizeof previous, &previous) != 0) return;
    // The CPU it runs on now: the scheduler chose it as the least busy one.
    const int cpu = sched_getcpu();
    if (cpu < 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::size_t(cpu), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) return;
    _cpu = cpu;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&previous);
    _previous.assign(bytes, bytes + sizeof previous);
#endif
}

OneCoreScope::~OneCoreScope() {
#if defined(__linux__)
    if (_cpu < 0) return;
    cpu_set_t previous;
    // The constructor stored exactly sizeof(cpu_set_t) bytes, so the copy fills the whole set.
    std::memcpy(&previous, _previous.data(), sizeof previous);
    sched_setaffinity(0, sizeof previous, &previous);
#endif
}

std::vector<Figure> MeasureHeadless(const HeadlessOptions& options) {
    // The game's own log lines (remote settings, adverts) are not part of the figures.
    engine::Log::SetEchoToStderr(false);
    const int level = DensestLevel();
    std::vector<Figure> figures = PhysicsFigures(options, level);
    // PhysicsFigures returns three figures, so this position exists; the played attempt lands
    // right after the steady flight speed, before the comparison with Box2D.
    figures.insert(figures.begin() + 1, PlayedFigure(options, level));
    figures.push_back(SaveFigure(options, level));
    engine::Log::SetEchoToStderr(true);
    std::error_code ec;
    // Removes the whole folder and not just what was made here, so workDir must hold nothing worth
    // keeping. A failure is ignored and the figures are still returned.
    std::filesystem::remove_all(options.workDir, ec);
    return figures;
}

}  // namespace brimble::bench
