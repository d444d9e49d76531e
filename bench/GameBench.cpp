// The game's hot paths next to their floors, as Google Benchmark pairs. The figures themselves
// (each ratio measured in one run) come from `brimble-sim bench`, or from
// `brimble-bench --figures [options]`, which is the same; these pairs give the distributions.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/AllocationCounter.h"
#include "core/BenchGame.h"
#include "core/FiguresCommand.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "floors/BareSqliteSave.h"
#include "floors/Box2dWorldAsGame.h"
#include "gameplay/GameController.h"

namespace brimble::bench {
namespace {

std::filesystem::path WorkDir(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("brimble-bench-" + std::to_string(::getpid()) + "-" + name);
}

// The densest level in play. Only one game may live at a time (the engine layer has
// process-wide state), so each benchmark makes its own and lets it go before the next.
std::unique_ptr<BenchGame> DensestLevelInPlay(const char* name) {
    engine::Log::SetEchoToStderr(false);
    auto game = std::make_unique<BenchGame>(WorkDir(name), DensestLevel(), 1);
    game->StartLevel();
    game->Frames(60);
    return game;
}

// One game second of the densest level in play: 60 frames, 50 fixed steps.
void BM_GameSecond_DensestLevel(benchmark::State& state) {
    const auto owned = DensestLevelInPlay("game");
    BenchGame& game = *owned;
    std::uint64_t allocations = AllocationCounter::Count();
    for (auto _ : state) game.Frames(60);
    allocations = AllocationCounter::Count() - allocations;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations() * 60);
    state.counters["pedestrians"] = game.CrowdSize();
}
BENCHMARK(BM_GameSecond_DensestLevel)->Unit(benchmark::kMicrosecond);

// A whole attempt at the densest level, played: a drop whenever it would meet a pedestrian.
void BM_PlayedAttempt_DensestLevel(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game =
            std::make_unique<BenchGame>(WorkDir("attempt"), DensestLevel(), 1 + state.iterations());
        game->StartLevel();
        const double start = game->Engine().GameTime();
        state.ResumeTiming();
        for (int f = 0; f < 300 * 60 && !game->Scene().gameController->IsPaused(); ++f) {
            game->DropIfReady();
            game->Frames(1);
        }
        state.PauseTiming();
        gameSeconds += game->Engine().GameTime() - start;
        game.reset();  // closing the game saves: not part of the attempt
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayedAttempt_DensestLevel)->Unit(benchmark::kMillisecond);

// Its floor: Box2D alone, set up as the game sets up its world, replaying 50 of its fixed steps.
void BM_Box2dSecond_SetUpAsTheGame(benchmark::State& state) {
    floors::WorldSetup setup;
    {
        const auto game = DensestLevelInPlay("bodies");
        setup = game->PhysicsSetup(50);
    }
    floors::Box2dWorldAsGame world(setup);
    world.Replay();
    for (auto _ : state) {
        state.PauseTiming();
        world.Rewind();
        state.ResumeTiming();
        world.Replay();
    }
    state.counters["bodies"] = double(world.BodyCount());
    state.counters["steps"] = double(world.RecordedSteps());
}
BENCHMARK(BM_Box2dSecond_SetUpAsTheGame)->Unit(benchmark::kMicrosecond);

// A save after a level paid its coins: the one row that changed is written.
void BM_PlayerDataSave(benchmark::State& state) {
    const auto game = DensestLevelInPlay("save");
    data::PlayerData::Save();
    for (auto _ : state) {
        data::PlayerData::SetCoins(data::PlayerData::Coins() + 5);
        data::PlayerData::Save();
    }
}
BENCHMARK(BM_PlayerDataSave)->Unit(benchmark::kMicrosecond);

// Its floor: the same changed row in one transaction with the same durability settings.
void BM_BareSqliteSave_SameRows(benchmark::State& state) {
    std::vector<floors::PrefRow> rows = [] {
        const auto game = DensestLevelInPlay("rows");
        data::PlayerData::Save();  // the rows as a save writes them
        std::vector<floors::PrefRow> changed;
        for (const floors::PrefRow& row : game->StoredRows())
            if (row.key == data::PlayerData::CoinsKey) changed.push_back(row);
        return changed;
    }();
    const std::filesystem::path dir = WorkDir("sqlite");
    std::filesystem::create_directories(dir);
    {
        floors::BareSqliteSave bare(dir / "bare.sqlite");
        for (auto _ : state) {
            for (floors::PrefRow& row : rows) row.number += 5;
            if (!bare.Write(rows)) state.SkipWithError("SQLite refused the write");
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_BareSqliteSave_SameRows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brimble::bench

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--figures") {
        const std::vector<std::string_view> args(argv + 2, argv + argc);
        return brimble::bench::RunFigures("brimble-bench --figures", args);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
