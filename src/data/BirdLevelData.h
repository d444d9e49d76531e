#pragma once

#include "data/Enums.h"

namespace brimble::data {

/// One owned bird. `level` is 1 when the bird is first owned and never changes.
struct BirdLevelData {
    Bird bird = Bird::Pigeon;
    int level = 1;

    bool operator==(const BirdLevelData&) const = default;
};

}  // namespace brimble::data
