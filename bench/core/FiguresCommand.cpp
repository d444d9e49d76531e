/*
 * Carries out the figures command: parse the options, measure, print one table and clean up. Parse
 * finishes before anything is measured, so a bad option costs no time and leaves no folder behind.
 * The headless figures come first and the window figures are appended to the same list, which
 * FiguresTable then renders once. Exceptions from the measuring are caught in RunFigures and
 * become exit status 1, so the cleanup after them still runs.
 */
#include "core/FiguresCommand.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/HeadlessFigures.h"
#include "core/WindowFigures.h"

namespace brimble::bench {

namespace {

constexpr const char* kUsage =
    "[--repetitions N] [--seed S] [--work-dir DIR] [--out FILE] [--no-window]";

struct BenchOptions {
    int repetitions = 30;
    std::uint64_t seed = 1;
    std::filesystem::path workDir;
    std::filesystem::path out;
    bool window = true;
};

// The whole text must be one number in T's range: "12" passes, while "", "12x", " 12" and "+12"
// give nullopt, as does "-1" for an unsigned T.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// On nullopt, error holds the reason. When an option is repeated, the last one counts.
std::optional<BenchOptions> Parse(std::span<const std::string_view> args, std::string& error) {
    BenchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string arg(args[i]);
        if (arg == "--no-window") {
            options.window = false;
            continue;
        }
        // Names are checked before values, so an unknown option in last place is reported as
        // unknown rather than as lacking a value.
        if (arg != "--repetitions" && arg != "--seed" && arg != "--work-dir" && arg != "--out") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--out --no-window" writes to a file
        // named "--no-window" and leaves the window figures on.
        const std::string value(args[++i]);
        if (arg == "--repetitions") {
            const auto n = Number<int>(value);
            if (!n || *n < 1) {
                error = "--repetitions wants a whole number of at least 1, not " + value;
                return std::nullopt;
            }
            options.repetitions = *n;
        } else if (arg == "--seed") {
            const auto n = Number<std::uint64_t>(value);
            if (!n) {
                error = "--seed wants a whole number, not " + value;
                return std::nullopt;
            }
            options.seed = *n;
        } else if (arg == "--work-dir") {
            options.workDir = value;
        } else {
            options.out = value;
        }
    }
    return options;
}

// On Linux /proc/self/exe links to the running program, so its folder is found however the program
// was started. If the link cannot be read, the current folder stands in.
std::filesystem::path ProgramDir() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int RunFigures(std::string_view program, std::span<const std::string_view> args) {
    std::string error;
    const std::optional<BenchOptions> options = Parse(args, error);
    if (!options) {
        // A string_view need not end in a null character, so its length is passed along, and
        // "%.*s" wants that length as an int.
        std::fprintf(stderr, "%.*s: %s (usage: %.*s %s)\n", int(program.size()), program.data(),
                     error.c_str(), int(program.size()), program.data(), kUsage);
        return 2;
    }
    // The process id in the default name keeps runs at the same time out of each other's folders.
    const std::filesystem::path work = options->workDir.empty()
                                           ? std::filesystem::temp_directory_path() /
                                                 ("brimble-bench-" + std::to_string(::getpid()))
                                           : options->workDir;
    int status = 0;
    try {
        std::vector<Figure> figures;
        {
            // The inner block ends this object's life before the window figures start; figures is
            // declared outside so that the results outlive it.
            const OneCoreScope core;
            std::fprintf(stderr, "%.*s: headless figures on CPU %d...\n", int(program.size()),
                         program.data(), core.Cpu());
            figures = MeasureHeadless({work / "headless", options->seed, options->repetitions});
        }
        // The launch count is half the repetitions but at least 3: the default 30 gives 15, and 4
        // gives 3.
        if (options->window) {
            std::fprintf(stderr, "%.*s: window figures...\n", int(program.size()), program.data());
            // Each launch of the two programs swings by a tenth or more (SDL's start under X,
            // where the quit lands in a frame): a median of 15 launches each, not 5.
            for (Figure& f : MeasureWindow(
                     {ProgramDir(), work / "window", std::max(3, options->repetitions / 2)}))
                figures.push_back(std::move(f));
        }
        const std::string table = FiguresTable(figures);
        std::fputs(table.c_str(), stdout);
        if (!options->out.empty()) std::ofstream(options->out) << table;
    } catch (const std::exception& e) {  // a content defect, or a floor SQLite refused
        std::fprintf(stderr, "%.*s: %s\n", int(program.size()), program.data(), e.what());
        status = 1;
    }
    std::error_code ec;
    // Only a folder this run chose itself is removed; one given with --work-dir stays. The
    // error_code form means a failed removal neither throws nor changes the status.
    if (options->workDir.empty()) std::filesystem::remove_all(work, ec);
    return status;
}

}  // namespace brimble::bench
