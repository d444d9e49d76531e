/*
 * Runs the benchmark figures under this program's name and returns their status.
 */
#include "app/sim/BenchCommand.h"

#include "core/FiguresCommand.h"

namespace brimble::sim {

int BenchCommand::Run(std::span<const std::string_view> args) {
    return bench::RunFigures("brimble-sim bench", args);
}

}  // namespace brimble::sim
