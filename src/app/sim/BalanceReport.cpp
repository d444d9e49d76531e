/*
 * Adds up balance runs level by level and writes them as Markdown. The constructor lays out one
 * tally per level with its goal, crowd and required share; Add and AddError then count runs into
 * the tallies through At. Markdown joins an introduction, the Section of each report and the notes
 * on the player model. The rates are worked out from the counts when a section is written, so runs
 * have to be added first.
 */
#include "app/sim/BalanceReport.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>

#include "app/sim/PlayerModelNotes.h"
#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "data/RecordLoader.h"

namespace brimble::sim {

namespace {

std::string GoalOf(const data::LevelData& level) {
    if (level.goal == data::LevelGoal::zombieCount)
        return std::to_string(level.goalCount) + (level.goalCount == 1 ? " zombie" : " zombies");
    return "hit " + std::to_string(level.goalCount) + " " +
           std::string(data::ToString(level.goalType));
}

// Police and soldiers are part of the total as well as listed after it: 9 others, 2 police and 1
// soldier give "12 (2 police, 1 SWAT)". The brackets are left out when neither is present.
std::string CrowdOf(const data::LevelData& level) {
    int total = 0;
    int police = 0;
    int swat = 0;
    for (const data::SpawnData& row : level.people) {
        const int n = row.standing + row.walking + row.running;
        total += n;
        const std::string_view tag = data::TagOf(row.type);
        if (tag == data::PoliceTag) police += n;
        if (tag == data::SoldierTag) swat += n;
    }
    std::string text = std::to_string(total);
    std::string extra;
    if (police > 0) extra = std::to_string(police) + " police";
    if (swat > 0) extra += (extra.empty() ? "" : ", ") + std::to_string(swat) + " SWAT";
    return extra.empty() ? text : text + " (" + extra + ")";
}

/// The share of `drops` that must hit: a zombie takes three hits, and a hit on police costs a
/// projectile as well (the last one may, since it ends the level).
double RequiredShare(const data::LevelData& level, int drops) {
    // With 20 drops, 2 zombies need 6 hits, a share of 0.3. A goal of 5 police gives 5 / (20 - 5 +
    // 1) = 0.3125, since the first four hits each use up a further projectile. The max keeps the
    // divisor positive when the goal exceeds the drops, and the early return avoids dividing by
    // zero.
    if (drops <= 0) return 0.0;
    if (level.goal == data::LevelGoal::zombieCount) return 3.0 * level.goalCount / drops;
    if (data::TagOf(level.goalType) == data::PoliceTag)
        return double(level.goalCount) / std::max(1, drops - level.goalCount + 1);
    return double(level.goalCount) / drops;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Percent(double rate) {
    return Fixed(rate * 100.0, 0) + " %";
}

std::string Failures(const LevelTally& tally) {
    std::string text;
    // The map is sorted by reason, so equal tallies give the same text in whatever order the
    // failures came.
    for (const auto& [reason, count] : tally.failures)
        text += (text.empty() ? "" : ", ") + reason + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

}  // namespace

BalanceReport::BalanceReport(int levels, PlayerKind player) : _player(player) {
    // One drop count, the pigeon's, serves for each level, as the report describes play with that
    // bird.
    const int drops = data::RecordLoader::BirdRecord(data::Bird::Pigeon).bombCount;
    for (int n = 1; n <= levels; ++n) {
        LevelTally tally;
        tally.level = n;
        // A level that fails to load still gets its row, with empty goal and crowd. Skipping it
        // would shift later rows and break the rule that level n sits at index n - 1, on which At
        // depends.
        if (std::optional<data::LevelData> level = data::ConfigProvider::LoadLevel(n)) {
            tally.goal = GoalOf(*level);
            tally.crowd = CrowdOf(*level);
            tally.requiredShare = RequiredShare(*level, drops);
        }
        _levels.push_back(std::move(tally));
    }
}

LevelTally& BalanceReport::At(int level) {
    // The assertion disappears in builds with NDEBUG, so callers must pass a level from 1 to the
    // number of tallies.
    assert(level >= 1 && level <= int(_levels.size()));
    return _levels[std::size_t(level - 1)];
}

void BalanceReport::Add(int level, const BalanceRun& run) {
    LevelTally& tally = At(level);
    ++tally.runs;
    // Drops, time and failure reason come from the first attempt alone; the later ones show only
    // in the two continue counts.
    tally.drops += run.first.drops;
    tally.time += run.first.time;
    tally.continues += run.continues;
    if (run.first.won)
        ++tally.wins;
    else
        ++tally.failures[run.first.reason];
    // First-attempt wins are excluded, so Section can add the two rates without counting a run
    // twice: 6 first wins and 3 later ones in 10 runs give 60 % and 90 %.
    if (!run.first.won && run.wonInTheEnd) ++tally.wonWithContinues;
}

void BalanceReport::AddError(int level) {
    LevelTally& tally = At(level);
    // A run without a report still counts as a run, so it lowers the win rate and, adding nothing
    // to the sums, the means: 9 wins and one error make 90 %.
    ++tally.runs;
    ++tally.failures["Error"];
    ++_errors;
}

std::string BalanceReport::Heading() const {
    return _player == PlayerKind::Human ? "Human-like player" : "Perfect player";
}

std::string BalanceReport::Section() const {
    std::string md = "## " + Heading() + "\n\n";
    if (!_levels.empty()) {
        const LevelTally* lowest = &_levels.front();
        double jump = 0.0;
        int jumpAt = 0;
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            // The strict comparison names the earliest level when several share the lowest rate.
            if (_levels[i].WinRate() < lowest->WinRate()) lowest = &_levels[i];
            if (i > 0) {
                const double step = std::fabs(_levels[i].WinRate() - _levels[i - 1].WinRate());
                // Only a larger step replaces the one held, so ties keep the earlier pair. With
                // equal rates throughout, jumpAt stays 0 and the sentence about steps is left out
                // below.
                if (step > jump) {
                    jump = step;
                    jumpAt = _levels[i].level;
                }
            }
        }
        // These are the last levels by position, not those with the lowest rates. Of 30 levels the
        // loop takes indexes 25 to 29, levels 26 to 30; with fewer than five it takes them all,
        // and the start index cannot drop below zero.
        const std::size_t hardest = std::min<std::size_t>(5, _levels.size());
        // Starting from the opposite ends of the range lets the first rate set both bounds.
        double low = 1.0;
        double high = 0.0;
        for (std::size_t i = _levels.size() - hardest; i < _levels.size(); ++i) {
            low = std::min(low, _levels[i].WinRate());
            high = std::max(high, _levels[i].WinRate());
        }
        // The low bound is written without its sign so that the range reads "30-60 %".
        md += "Win rate " + Percent(_levels.front().WinRate()) + " at level 1, " +
              Fixed(low * 100.0, 0) + "-" + Percent(high) + " over the last " +
              std::to_string(hardest) + " levels, " + Percent(_levels.back().WinRate()) +
              " at level " + std::to_string(_levels.back().level) + "; lowest " +
              Percent(lowest->WinRate()) + " (level " + std::to_string(lowest->level) + ")";
        if (jumpAt > 0)
            md += "; largest step between neighbours " + Fixed(jump * 100.0, 0) +
                  " points (levels " + std::to_string(jumpAt - 1) + " to " +
                  std::to_string(jumpAt) + ")";
        md += ".\n\n";
    }

    md +=
        "| Level | Goal | Crowd | Win rate | Hits needed | Mean drops | Continues used | "
        "Won with continues | Failures |\n";
    md += "|---:|---|---|---:|---:|---:|---:|---:|---|\n";
    // The cells must follow the order of the header above; the eighth adds first-attempt wins to
    // those won through continues.
    for (const LevelTally& t : _levels) {
        md += "| " + std::to_string(t.level) + " | " + t.goal + " | " + t.crowd + " | " +
              Percent(t.WinRate()) + " | " + Percent(t.requiredShare) + " | " +
              Fixed(t.MeanDrops(), 1) + " | " + Fixed(t.MeanContinues(), 2) + " | " +
              Percent(t.WinRate() + t.WonWithContinuesRate()) + " | " + Failures(t) + " |\n";
    }
    // The blank line ends the table, so that the next section's heading is not taken as part of
    // it.
    return md + "\n";
}

std::string BalanceReport::Markdown(const std::vector<BalanceReport>& reports, int runs,
                                    std::uint64_t seed, int continues) {
    std::string players;
    std::string option = "both";
    for (const BalanceReport& report : reports)
        players += (players.empty() ? "" : " and ") + report.Heading();
    // A single report names its own player in the printed command; otherwise the option stays
    // "both".
    if (reports.size() == 1) option = std::string(ToString(reports.front().Player()));
    std::string md = "# Level balance\n\n";
    md += "`brimble-sim` played every level " + std::to_string(runs) + " times for each player (" +
          players +
          "), each run from a clean state (a new player's data set to that level, the pigeon), "
          "with the seeds drawn from " +
          std::to_string(seed) + ":\n\n";
    // Four leading spaces make this a code block in Markdown. It repeats the options the text and
    // seeds depend on, so the command can be run again for the same games.
    md += "    brimble-sim balance --runs " + std::to_string(runs) + " --seed " +
          std::to_string(seed) + " --player " + option + " --continues " +
          std::to_string(continues) + "\n\n";
    md +=
        "Win rate, mean drops and failures are those of the first attempt, without adverts. "
        "Hits needed is the share of the pigeon's drops that must hit (a zombie takes three "
        "hits, a hit on police costs a projectile). After a failed first attempt the player "
        "continues through a rewarded video, restarts the level when that continue is spent, "
        "and stops after " +
        std::to_string(continues) +
        " continues: Continues used is the mean number of videos watched a run, Won with "
        "continues the share of runs won in the end. The levels are tuned to the human-like "
        "player's curve (`tools/balance/levels.py`): at least 90 % at level 1, 30-60 % over "
        "the hardest five, none under 25 %, no step of more than 20 points between "
        "neighbours. The chart: balance.svg.\n\n";
    for (const BalanceReport& report : reports) md += report.Section();
    md += PlayerModelNotes::Markdown(PlayerFigures{});
    return md;
}

}  // namespace brimble::sim
