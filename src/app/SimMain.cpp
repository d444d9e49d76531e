// brimble-sim: the game headless, played by a bot through the on-screen buttons.
#include <cstdio>
#include <span>
#include <string_view>
#include <vector>

#include "app/sim/BalanceCommand.h"
#include "app/sim/BenchCommand.h"
#include "app/sim/PlayCommand.h"
#include "app/sim/SimOptions.h"
#include "backends/headless/HeadlessBackend.h"
#include "engine/core/ContentError.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/SaveInUse.h"

namespace {

// Picks the command and returns the exit status: 2 for options that do not parse, otherwise what
// the command gives back. Exceptions pass through to main, which turns the three kinds it knows
// into status 1.
int Dispatch(const std::vector<std::string_view>& args) {
    using namespace brimble::sim;
    // The benchmarks read their own options.
    if (!args.empty() && args[0] == "bench")
        return BenchCommand::Run(std::span<const std::string_view>(args).subspan(1));

    const ParseResult parsed = ParseSimOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "brimble-sim: %s (see brimble-sim --help)\n", parsed.error.c_str());
        return 2;
    }
    const SimOptions& options = *parsed.options;
    switch (options.command) {
        case SimCommand::Help:
            std::fputs(UsageText().data(), stdout);
            return 0;
        case SimCommand::Version:
            std::puts("brimble-sim " BRIMBLE_VERSION);
            return 0;
        case SimCommand::Play:
        // An attempt runs the same command as play; whatever sets it apart is already in
        // `options.play`.
        case SimCommand::Attempt:
            return PlayCommand::Run(options.play, stdout);
        case SimCommand::Balance:
            return BalanceCommand::Run(options.balance);
    }
    // The switch has no default, so a command without a case of its own would end here as a
    // failure.
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The commands read records between the games too (the balance report's goals), from the
    // same content the games' backends find.
    const auto content = brimble::engine::HeadlessBackend::ProgramContent();
    // Declared after `content`, so it is destroyed first and the content outlives the scope that
    // refers to it.
    const brimble::engine::ContentSource::Scope reading(*content);
    try {
        // The views point into argv, which lasts as long as the program; the program's own name is
        // left out.
        return Dispatch(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const brimble::engine::ContentError& error) {
        std::fprintf(stderr, "brimble-sim: %s\n", error.what());
        return 1;
    } catch (const brimble::engine::ServiceNotInstalledError& error) {
        std::fprintf(stderr, "brimble-sim: %s\n", error.what());
        return 1;
    } catch (const brimble::engine::SaveInUse& error) {
        std::fprintf(stderr, "brimble-sim: %s\n", error.what());
        return 1;
    }
}
