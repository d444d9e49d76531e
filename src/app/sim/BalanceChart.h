#pragma once

#include <string>
#include <vector>

#include "app/sim/BalanceReport.h"

namespace brimble::sim {

/// balance.svg: the win rate (left axis) and the mean drops (right axis) against the level
/// number, as a self-contained SVG document.
class BalanceChart {
  public:
    static std::string Svg(const std::vector<LevelTally>& levels, int runs);
};

}  // namespace brimble::sim
