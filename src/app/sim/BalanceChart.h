#pragma once

#include <string>
#include <vector>

#include "app/sim/BalanceReport.h"

namespace brimble::sim {

/// balance.svg: each player's win rate (left axis) and the first player's mean drops (right
/// axis) against the level number, as a self-contained SVG document.
class BalanceChart {
  public:
    static std::string Svg(const std::vector<BalanceReport>& reports, int runs);
};

}  // namespace brimble::sim
