#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/sim/AttemptReport.h"

namespace brimble::sim {

/// The runs of one level added up.
struct LevelTally {
    int level = 0;
    std::string goal;   // "hit 5 man1", "3 zombies"
    std::string crowd;  // "12 (2 police, 1 SWAT)"
    int runs = 0;
    int wins = 0;
    double drops = 0.0;
    double time = 0.0;
    /// Failed runs by reason; "Error" for a run that gave no report.
    std::map<std::string, int> failures;

    double WinRate() const { return runs > 0 ? double(wins) / runs : 0.0; }
    double MeanDrops() const { return runs > 0 ? drops / runs : 0.0; }
    double MeanTime() const { return runs > 0 ? time / runs : 0.0; }
};

/// What `brimble-sim balance` found: one tally per level, written as a Markdown table.
class BalanceReport {
  public:
    /// Levels 1 to `levels`, their goal and crowd read from the level records.
    explicit BalanceReport(int levels);

    void Add(int level, const AttemptReport& report);
    /// A run that ended without a report (the worker crashed).
    void AddError(int level);

    const std::vector<LevelTally>& Levels() const { return _levels; }
    int Errors() const { return _errors; }

    /// balance.md: how it was made, a summary of the curve, and the table.
    std::string Markdown(int runs, std::uint64_t seed) const;

  private:
    LevelTally& At(int level);

    std::vector<LevelTally> _levels;
    int _errors = 0;
};

}  // namespace brimble::sim
