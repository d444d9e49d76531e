#pragma once

#include <cstddef>
#include <vector>

#include "data/BirdLevelData.h"

namespace brimble::data {

/// The owned birds: one record per bird, keyed by the record's `bird`, in the order the birds
/// were added (the order survives a save and a load).
class BirdLevelMap {
  public:
    using const_iterator = std::vector<BirdLevelData>::const_iterator;

    bool Contains(Bird bird) const { return Find(bird) != nullptr; }
    /// The record of `bird`, or null when it is not owned.
    const BirdLevelData* Find(Bird bird) const;
    /// Adds `data` at the end; false (and no change) when its bird is already there.
    bool Add(const BirdLevelData& data);
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<BirdLevelData>& Entries() const { return _entries; }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const BirdLevelMap&) const = default;

  private:
    std::vector<BirdLevelData> _entries;
};

}  // namespace brimble::data
