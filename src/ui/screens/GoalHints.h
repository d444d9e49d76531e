#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/LevelData.h"

namespace brimble::ui {

/// The words that tell a new player what a level holds, for the goal card and the lobby.
class GoalHints {
  public:
    static constexpr std::string_view Police = "Police cost you a dropping";
    static constexpr std::string_view Swat = "Don't hit the SWAT!";
    static constexpr std::string_view Zombie = "Hit the same person three times";

    /// A line for each thing in `level` that a new player would not guess: a zombie goal,
    /// police in the crowd, SWAT in the crowd; in that order, none when nothing applies.
    static std::vector<std::string_view> Lines(const data::LevelData& level);
    /// Whether `level`'s crowd holds anyone tagged `tag` (police, SWAT).
    static bool Holds(const data::LevelData& level, std::string_view tag);
    /// "Level 7".
    static std::string LevelName(int number);
};

}  // namespace brimble::ui
