/*
 * Plays each level many times in worker processes and writes the results as a Markdown report and
 * an SVG chart. Run first builds one report per player, then a flat list of jobs with a parallel
 * list saying which report and level each job belongs to. The pool's results are stored by job
 * index, parsed by ReadRun and added to the reports in that order. The exit status is 0 when both
 * files were written and each run gave a readable report, else 1.
 */
#include "app/sim/BalanceCommand.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/sim/BalanceChart.h"
#include "app/sim/BalanceReport.h"
#include "app/sim/WorkerPool.h"
#include "data/ConfigProvider.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/Log.h"

namespace brimble::sim {

namespace {

/// A seed of its own for each run, the same for the same balance seed.
std::uint64_t RunSeed(std::uint64_t seed, int level, int run) {
    // The factor on the level keeps level and run pairs apart while runs stay below 1000003: run 5
    // adds 1000008 at level 1 and 2000011 at level 2. Unsigned overflow wraps, which is well
    // defined and harmless here.
    std::uint64_t z = seed * std::uint64_t{0x9E3779B97F4A7C15} +
                      std::uint64_t(level) * std::uint64_t{1000003} + std::uint64_t(run);
    // The shifts and multiplications spread each input bit, so that neighbouring sums give seeds
    // that look unrelated.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (z ^ (z >> 31)) >> 1;  // fits the worker's command line as a plain number
}

/// A bar on standard error, redrawn when the share done moves by a percent.
class ProgressBar {
  public:
    // The total must be above zero, since Draw divides by it and runs at once.
    explicit ProgressBar(std::size_t total) : _total(total) { Draw(); }
    void Tick() {
        ++_done;
        // Whole percents are compared: of 200 runs the first leaves the share at 0 and draws
        // nothing, the second makes it 1 and redraws.
        if (_done * 100 / _total != _shown) Draw();
    }
    void Finish() { std::fputs("\n", stderr); }

  private:
    void Draw() {
        constexpr std::size_t kWidth = 40;
        _shown = _done * 100 / _total;
        const std::size_t filled = _done * kWidth / _total;
        // The carriage return writes over the previous bar, so no newline may follow until Finish.
        std::fprintf(stderr, "\rbalance [%s%s] %3zu %% %zu/%zu runs",
                     std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
                     _shown, _done, _total);
        std::fflush(stderr);
    }
    std::size_t _total;
    std::size_t _done = 0;
    std::size_t _shown = 0;
};

/// A worker's run: its first line is the first attempt; with continues its last line is
/// {"continues":N}, and the attempt line before that says how the run ended.
std::optional<BalanceRun> ReadRun(const std::string& out, bool withContinues) {
    // With lost, lost, won and {"continues":2} as lines, the result has the first loss as its
    // first attempt, 2 continues, and wonInTheEnd true.
    constexpr std::string_view kContinuesKey = "{\"continues\":";
    std::optional<BalanceRun> run;
    std::optional<AttemptReport> last;
    std::size_t from = 0;
    while (from < out.size()) {
        std::size_t end = out.find('\n', from);
        // A last line without a newline is still read.
        if (end == std::string::npos) end = out.size();
        const std::string_view line = std::string_view(out).substr(from, end - from);
        from = end + 1;
        if (line.rfind(kContinuesKey, 0) == 0) {
            if (!run) return std::nullopt;
            const std::string_view number = line.substr(kContinuesKey.size());
            const auto [ptr, ec] =
                std::from_chars(number.data(), number.data() + number.size(), run->continues);
            // Reading *ptr stays in bounds even when the digits end the output, because a
            // std::string keeps a terminating null there. A number without its closing brace
            // counts as a cut-off line.
            if (ec != std::errc() || ptr == number.data() || *ptr != '}') return std::nullopt;
            run->wonInTheEnd = last && last->won;
            return run;
        }
        // Lines that are neither form are skipped, so other output from the worker does no harm.
        if (std::optional<AttemptReport> report = AttemptReport::FromJsonLine(line)) {
            if (!run) run = BalanceRun{*report};
            last = report;
        }
    }
    // A run with continues that lacks its closing line was cut short; returning nothing makes it
    // count as an error, not as a finished run.
    if (run && withContinues) return std::nullopt;
    if (run) run->wonInTheEnd = run->first.won;
    return run;
}

bool WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the check flushes the buffer, so a write that fails only then is noticed too.
    out.close();
    if (out) return true;
    engine::Log::Error("brimble-sim balance: cannot write " + file.string());
    return false;
}

}  // namespace

int BalanceCommand::Run(const BalanceOptions& options) {
    const int levels = data::ConfigProvider::MaxLevelNumber;
    std::vector<std::vector<std::string>> jobs;
    struct Job {
        std::size_t report;
        int level;
    };
    std::vector<Job> jobOf;
    std::vector<BalanceReport> reports;
    {
        // The reports read the levels' records here, with no game launched.
        const engine::ServiceContext records(engine::ServiceContext::Services{});
        // The constructor reads the records straight away, and adding runs later does not need
        // them, so the context may end with this block.
        for (PlayerKind player : options.players) reports.emplace_back(levels, player);
    }
    // Both players meet the same games: a run's seed depends on the level and the run only.
    for (int run = 0; run < options.runs; ++run) {
        // jobs and jobOf grow together, one entry each per pass, and must stay in step: index i in
        // one describes index i in the other.
        for (std::size_t p = 0; p < reports.size(); ++p) {
            for (int level = 1; level <= levels; ++level) {
                jobs.push_back({"attempt", "--level", std::to_string(level), "--seed",
                                std::to_string(RunSeed(options.seed, level, run)), "--player",
                                std::string(ToString(reports[p].Player()))});
                // The flag is left out at zero, matching the condition given to ReadRun, which
                // demands the closing line only when continues were asked for.
                if (options.continues > 0) {
                    jobs.back().push_back("--continues");
                    jobs.back().push_back(std::to_string(options.continues));
                }
                jobOf.push_back({p, level});
            }
        }
    }

    std::vector<WorkerPool::Result> results(jobs.size());
    {
        ProgressBar progress(jobs.size());
        const int workers = options.workers > 0 ? options.workers : WorkerPool::CoreCount();
        WorkerPool(workers).Run(jobs, [&](const WorkerPool::Result& result) {
            // Each result goes to the slot of its own job, whatever order the workers finish in.
            results[result.job] = result;
            progress.Tick();
        });
        progress.Finish();
    }

    // Added in job order, so the same seed writes the same report however the runs interleaved.
    int errors = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        BalanceReport& report = reports[jobOf[i].report];
        if (std::optional<BalanceRun> run = ReadRun(results[i].out, options.continues > 0))
            report.Add(jobOf[i].level, *run);
        else
            report.AddError(jobOf[i].level);
    }
    for (const BalanceReport& report : reports) errors += report.Errors();

    std::error_code error;
    // The error code overload reports failure without throwing; a missing directory then shows
    // when WriteFile cannot open its file.
    std::filesystem::create_directories(options.outDir, error);
    const bool written =
        WriteFile(
            options.outDir / "balance.md",
            BalanceReport::Markdown(reports, options.runs, options.seed, options.continues)) &&
        WriteFile(options.outDir / "balance.svg", BalanceChart::Svg(reports, options.runs));
    if (!written) return 1;
    engine::Log::Info("brimble-sim balance: wrote " + (options.outDir / "balance.md").string() +
                      " and balance.svg");
    // The files are kept even when runs failed; the status tells the caller that the figures
    // include errors.
    if (errors > 0) {
        engine::Log::Error("brimble-sim balance: " + std::to_string(errors) +
                           " runs ended without a report");
        return 1;
    }
    return 0;
}

}  // namespace brimble::sim
