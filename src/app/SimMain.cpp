// brimble-sim: the game headless, played by a bot through the on-screen buttons.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/sim/BalanceCommand.h"
#include "app/sim/PlayCommand.h"
#include "app/sim/SimOptions.h"
#include "platform/ContentError.h"

int main(int argc, char** argv) {
    using namespace brimble::sim;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseSimOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "brimble-sim: %s (see brimble-sim --help)\n", parsed.error.c_str());
        return 2;
    }
    const SimOptions& options = *parsed.options;
    try {
        switch (options.command) {
            case SimCommand::Help:
                std::fputs(UsageText().data(), stdout);
                return 0;
            case SimCommand::Play:
            case SimCommand::Attempt:
                return PlayCommand::Run(options.play, stdout);
            case SimCommand::Balance:
                return BalanceCommand::Run(options.balance);
        }
    } catch (const brimble::platform::ContentError& error) {
        std::fprintf(stderr, "brimble-sim: %s\n", error.what());
        return 1;
    }
    return 1;
}
