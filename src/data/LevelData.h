#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/SpawnData.h"

namespace brimble::data {

/// One level's authored record (content/Config/Levels/Level<N>.json).
struct LevelData {
    float time = 60.0f;  // no behaviour reads it: a level has no time limit
    LevelGoal goal = LevelGoal::hitCount;
    Human goalType = Human::man1;  // for hitCount: the kind to hit; also the goal picture's id
    int goalCount = 5;
    std::vector<SpawnData> people;  // the spawn table, in authored order

    /// The number of pedestrians the spawn table places.
    int Population() const {
        int total = 0;
        for (const SpawnData& row : people) total = Utils::SaturatingAdd(total, row.Total());
        return total;
    }
};

}  // namespace brimble::data
