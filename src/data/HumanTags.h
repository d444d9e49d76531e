#pragma once

#include <string_view>

#include "data/Enums.h"

namespace brimble::data {

/// The scene tags of the pedestrians: the scoring, the projectile and the content rules all
/// tell ordinary, police and SWAT pedestrians apart by them.
inline constexpr std::string_view HumanTag = "Human";
inline constexpr std::string_view PoliceTag = "Police";
inline constexpr std::string_view SoldierTag = "Soldier";

/// The tag every pedestrian of `kind` carries.
constexpr std::string_view TagOf(Human kind) {
    switch (kind) {
        case Human::policeman:
        case Human::policewoman:
            return PoliceTag;
        case Human::swat:
            return SoldierTag;
        default:
            return HumanTag;
    }
}

}  // namespace brimble::data
