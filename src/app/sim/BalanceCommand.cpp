#include "app/sim/BalanceCommand.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/sim/BalanceChart.h"
#include "app/sim/BalanceReport.h"
#include "app/sim/WorkerPool.h"
#include "data/ConfigProvider.h"
#include "platform/core/Log.h"

namespace brimble::sim {

namespace {

/// A seed of its own for each run, the same for the same balance seed.
std::uint64_t RunSeed(std::uint64_t seed, int level, int run) {
    std::uint64_t z = seed * std::uint64_t{0x9E3779B97F4A7C15} +
                      std::uint64_t(level) * std::uint64_t{1000003} + std::uint64_t(run);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) >> 1;  // fits the worker's command line as a plain number
}

/// A bar on standard error, redrawn when the share done moves by a percent.
class ProgressBar {
  public:
    explicit ProgressBar(std::size_t total) : _total(total) { Draw(); }
    void Tick() {
        ++_done;
        if (_done * 100 / _total != _shown) Draw();
    }
    void Finish() { std::fputs("\n", stderr); }

  private:
    void Draw() {
        constexpr std::size_t kWidth = 40;
        _shown = _done * 100 / _total;
        const std::size_t filled = _done * kWidth / _total;
        std::fprintf(stderr, "\rbalance [%s%s] %3zu %% %zu/%zu runs",
                     std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
                     _shown, _done, _total);
        std::fflush(stderr);
    }
    std::size_t _total;
    std::size_t _done = 0;
    std::size_t _shown = 0;
};

/// The report line of a worker: its last line of output.
std::optional<AttemptReport> LastReport(const std::string& out) {
    std::size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return std::nullopt;
    const std::size_t start = out.rfind('\n', end);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return AttemptReport::FromJsonLine(std::string_view(out).substr(from, end + 1 - from));
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    platform::Log::Error("brimble-sim balance: cannot write " + file.string());
    return false;
}

}  // namespace

int BalanceCommand::Run(const BalanceOptions& options) {
    const int levels = data::ConfigProvider::MaxLevelNumber;
    std::vector<std::vector<std::string>> jobs;
    std::vector<int> jobLevel;
    for (int run = 0; run < options.runs; ++run) {
        for (int level = 1; level <= levels; ++level) {
            jobs.push_back({"attempt", "--level", std::to_string(level), "--seed",
                            std::to_string(RunSeed(options.seed, level, run))});
            jobLevel.push_back(level);
        }
    }

    std::vector<WorkerPool::Result> results(jobs.size());
    {
        ProgressBar progress(jobs.size());
        WorkerPool(WorkerPool::CoreCount()).Run(jobs, [&](const WorkerPool::Result& result) {
            results[result.job] = result;
            progress.Tick();
        });
        progress.Finish();
    }

    // Added in job order, so the same seed writes the same report however the runs interleaved.
    BalanceReport report(levels);
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (std::optional<AttemptReport> line = LastReport(results[i].out))
            report.Add(jobLevel[i], *line);
        else
            report.AddError(jobLevel[i]);
    }

    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    const bool written =
        WriteFile(options.outDir / "balance.md", report.Markdown(options.runs, options.seed)) &&
        WriteFile(options.outDir / "balance.svg", BalanceChart::Svg(report.Levels(), options.runs));
    if (!written) return 1;
    platform::Log::Info("brimble-sim balance: wrote " + (options.outDir / "balance.md").string() +
                        " and balance.svg");
    if (report.Errors() > 0) {
        platform::Log::Error("brimble-sim balance: " + std::to_string(report.Errors()) +
                             " runs ended without a report");
        return 1;
    }
    return 0;
}

}  // namespace brimble::sim
