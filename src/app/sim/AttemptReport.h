#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimble::sim {

/// What one attempt at a level came to: the line `brimble-sim play` prints for it.
struct AttemptReport {
    /// The FailReason name, or "Stuck" when the simulator gave up on a game that stopped moving.
    static constexpr std::string_view StuckReason = "Stuck";

    int level = 0;
    bool won = false;
    std::string reason = "None";
    int hits = 0;
    /// The level's reward before any doubling.
    int reward = 0;
    /// The balance when the attempt's screen was left.
    int coins = 0;
    int drops = 0;
    /// The level's clock in seconds.
    double time = 0.0;

    /// One JSON object on one line, members in this order:
    /// {"level":1,"result":"won","reason":"None","hits":5,"reward":85,"coins":185,"drops":7,"time":21.4}
    std::string ToJsonLine() const;
    /// Reads a line written by ToJsonLine; nothing when it is not one.
    static std::optional<AttemptReport> FromJsonLine(std::string_view line);
};

}  // namespace brimble::sim
