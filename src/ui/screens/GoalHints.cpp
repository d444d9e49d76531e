/*
 * Derives the hint lines from a level's goal and its crowd, and builds the level's display name.
 */
#include "ui/screens/GoalHints.h"

#include <algorithm>

#include "data/HumanTags.h"

namespace brimble::ui {

std::vector<std::string_view> GoalHints::Lines(const data::LevelData& level) {
    // A row counts only with a total above zero: police listed with a total of 0 bring no line.
    const auto any = [&level](std::string_view tag) {
        return std::any_of(level.people.begin(), level.people.end(), [tag](const auto& row) {
            return row.Total() > 0 && data::TagOf(row.type) == tag;
        });
    };
    std::vector<std::string_view> lines;
    if (level.goal == data::LevelGoal::zombieCount) lines.push_back(Zombie);
    if (any(data::PoliceTag)) lines.push_back(Police);
    if (any(data::SoldierTag)) lines.push_back(Swat);
    return lines;
}

std::string GoalHints::LevelName(int number) {
    return "Level " + std::to_string(number);
}

}  // namespace brimble::ui
