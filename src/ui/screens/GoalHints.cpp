/*
 * Derives hint lines and level names from the arguments alone, keeping nothing between calls.
 */
#include "ui/screens/GoalHints.h"

#include <algorithm>

#include "data/HumanTags.h"

namespace brimble::ui {

bool GoalHints::Holds(const data::LevelData& level, std::string_view tag) {
    return std::any_of(level.people.begin(), level.people.end(), [tag](const auto& row) {
        // A row can name a type and still put nobody in the crowd, so the type counts only when
        // the row's total is above zero.
        return row.Total() > 0 && data::TagOf(row.type) == tag;
    });
}

std::vector<std::string_view> GoalHints::Lines(const data::LevelData& level) {
    std::vector<std::string_view> lines;
    if (level.goal == data::LevelGoal::zombieCount) lines.push_back(Zombie);
    if (Holds(level, data::PoliceTag)) lines.push_back(Police);
    if (Holds(level, data::SoldierTag)) lines.push_back(Swat);
    return lines;
}

std::string GoalHints::LevelName(int number) {
    return "Level " + std::to_string(number);
}

}  // namespace brimble::ui
