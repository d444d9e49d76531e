#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/sim/AttemptReport.h"
#include "app/sim/PlayerKind.h"

namespace brimble::sim {

/// The runs of one level added up.
struct LevelTally {
    int level = 0;
    std::string goal;   // "hit 5 man1", "3 zombies"
    std::string crowd;  // "12 (2 police, 1 SWAT)"
    /// The share of the pigeon's drops that must hit to reach the goal.
    double requiredShare = 0.0;
    int runs = 0;
    int wins = 0;
    double drops = 0.0;
    double time = 0.0;
    /// Continue adverts watched, and runs won in the end with their help.
    int continues = 0;
    int wonWithContinues = 0;
    /// Failed first attempts by reason; "Error" for a run that gave no report.
    std::map<std::string, int> failures;

    double WinRate() const { return runs > 0 ? double(wins) / runs : 0.0; }
    double MeanDrops() const { return runs > 0 ? drops / runs : 0.0; }
    double MeanTime() const { return runs > 0 ? time / runs : 0.0; }
    double MeanContinues() const { return runs > 0 ? double(continues) / runs : 0.0; }
    double WonWithContinuesRate() const { return runs > 0 ? double(wonWithContinues) / runs : 0.0; }
};

/// One balance run: the first attempt from a clean state, then how the player fared with
/// the continues they were allowed.
struct BalanceRun {
    AttemptReport first;
    int continues = 0;
    bool wonInTheEnd = false;
};

/// What `brimble-sim balance` found for one player: one tally per level, written as a
/// section of balance.md.
class BalanceReport {
  public:
    /// Levels 1 to `levels`, their goal, crowd and required share read from the records.
    BalanceReport(int levels, PlayerKind player);

    void Add(int level, const BalanceRun& run);
    /// A run that ended without a report (the worker crashed).
    void AddError(int level);

    PlayerKind Player() const { return _player; }
    const std::vector<LevelTally>& Levels() const { return _levels; }
    int Errors() const { return _errors; }

    /// The section heading: "Human-like player" or "Perfect player".
    std::string Heading() const;
    /// The heading, a summary of the curve and the table.
    std::string Section() const;
    /// balance.md: how the reports were made, then each one's section.
    static std::string Markdown(const std::vector<BalanceReport>& reports, int runs,
                                std::uint64_t seed, int continues);

  private:
    LevelTally& At(int level);

    PlayerKind _player;
    std::vector<LevelTally> _levels;
    int _errors = 0;
};

}  // namespace brimble::sim
