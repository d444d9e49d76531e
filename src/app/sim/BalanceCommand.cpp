#include "app/sim/BalanceCommand.h"

#include "platform/Log.h"

namespace brimble::sim {

int BalanceCommand::Run(const BalanceOptions&) {
    platform::Log::Error("brimble-sim balance: not available yet");
    return 1;
}

}  // namespace brimble::sim
