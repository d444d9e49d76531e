#include "app/sim/BalanceReport.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "data/ConfigProvider.h"
#include "data/HumanTags.h"

namespace brimble::sim {

namespace {

std::string GoalOf(const data::LevelData& level) {
    if (level.goal == data::LevelGoal::zombieCount)
        return std::to_string(level.goalCount) + (level.goalCount == 1 ? " zombie" : " zombies");
    return "hit " + std::to_string(level.goalCount) + " " +
           std::string(data::ToString(level.goalType));
}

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
    for (const auto& [reason, count] : tally.failures)
        text += (text.empty() ? "" : ", ") + reason + " " + std::to_string(count);
    return text.empty() ? "none" : text;
}

}  // namespace

BalanceReport::BalanceReport(int levels) {
    for (int n = 1; n <= levels; ++n) {
        LevelTally tally;
        tally.level = n;
        if (std::optional<data::LevelData> level = data::ConfigProvider::LoadLevel(n)) {
            tally.goal = GoalOf(*level);
            tally.crowd = CrowdOf(*level);
        }
        _levels.push_back(std::move(tally));
    }
}

LevelTally& BalanceReport::At(int level) {
    assert(level >= 1 && level <= int(_levels.size()));
    return _levels[std::size_t(level - 1)];
}

void BalanceReport::Add(int level, const AttemptReport& report) {
    LevelTally& tally = At(level);
    ++tally.runs;
    tally.drops += report.drops;
    tally.time += report.time;
    if (report.won)
        ++tally.wins;
    else
        ++tally.failures[report.reason];
}

void BalanceReport::AddError(int level) {
    LevelTally& tally = At(level);
    ++tally.runs;
    ++tally.failures["Error"];
    ++_errors;
}

std::string BalanceReport::Markdown(int runs, std::uint64_t seed) const {
    std::string md = "# Level balance\n\n";
    md += "The bot of `brimble-sim` played every level " + std::to_string(runs) +
          " times, each from a clean state (a new player's data set to that level, the pigeon, no "
          "adverts, so a lost level is not continued), with the seeds drawn from " +
          std::to_string(seed) + ":\n\n";
    md += "    brimble-sim balance --runs " + std::to_string(runs) + " --seed " +
          std::to_string(seed) + "\n\n";

    if (!_levels.empty()) {
        const LevelTally* lowest = &_levels.front();
        double jump = 0.0;
        int jumpAt = 0;
        for (std::size_t i = 0; i < _levels.size(); ++i) {
            if (_levels[i].WinRate() < lowest->WinRate()) lowest = &_levels[i];
            if (i > 0) {
                const double step = std::fabs(_levels[i].WinRate() - _levels[i - 1].WinRate());
                if (step > jump) {
                    jump = step;
                    jumpAt = _levels[i].level;
                }
            }
        }
        md += "Win rate " + Percent(_levels.front().WinRate()) + " at level 1 and " +
              Percent(_levels.back().WinRate()) + " at level " +
              std::to_string(_levels.back().level) + "; lowest " + Percent(lowest->WinRate()) +
              " (level " + std::to_string(lowest->level) + ")";
        if (jumpAt > 0)
            md += "; largest step between neighbours " + Fixed(jump * 100.0, 0) +
                  " points (levels " + std::to_string(jumpAt - 1) + " to " +
                  std::to_string(jumpAt) + ")";
        md += ". The chart: balance.svg.\n\n";
    }

    md += "| Level | Goal | Crowd | Win rate | Mean drops | Mean time (s) | Failures |\n";
    md += "|---:|---|---|---:|---:|---:|---|\n";
    for (const LevelTally& t : _levels) {
        md += "| " + std::to_string(t.level) + " | " + t.goal + " | " + t.crowd + " | " +
              Percent(t.WinRate()) + " | " + Fixed(t.MeanDrops(), 1) + " | " +
              Fixed(t.MeanTime(), 1) + " | " + Failures(t) + " |\n";
    }
    return md;
}

}  // namespace brimble::sim
