/*
 * Keeps one record per bird in a plain vector searched from the front, which preserves the order
 * of adding.
 */
#include "data/BirdLevelMap.h"

namespace brimble::data {

// The pointer refers into the vector, so a later successful Add may invalidate it.
const BirdLevelData* BirdLevelMap::Find(Bird bird) const {
    for (const BirdLevelData& entry : _entries)
        if (entry.bird == bird) return &entry;
    return nullptr;
}

bool BirdLevelMap::Add(const BirdLevelData& data) {
    if (Contains(data.bird)) return false;
    _entries.push_back(data);
    return true;
}

}  // namespace brimble::data
