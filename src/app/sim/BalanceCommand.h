#pragma once

#include "app/sim/SimOptions.h"

namespace brimble::sim {

/// `brimble-sim balance`: every level from a clean state, many times, in worker processes.
class BalanceCommand {
  public:
    static int Run(const BalanceOptions& options);
};

}  // namespace brimble::sim
