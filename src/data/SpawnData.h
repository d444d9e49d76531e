#pragma once

#include "data/Enums.h"
#include "data/Utils.h"

namespace brimble::data {

/// A row of a level's spawn table: how many pedestrians of one kind start in each state.
struct SpawnData {
    Human type = Human::man1;
    int standing = 0;
    int walking = 0;
    int running = 0;

    int Total() const {
        return Utils::SaturatingAdd(Utils::SaturatingAdd(standing, walking), running);
    }
};

}  // namespace brimble::data
