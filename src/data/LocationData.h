#pragma once

namespace brimble::data {

/// The street's authored record (content/Config/Street.json). The street runs along x from 0
/// to `length`; pedestrians stand on the line y = `spawnYBase` +- `spawnYOffset`.
struct LocationData {
    float length = 58.0f;
    float spawnYBase = -2.0f;
    float spawnYOffset = 0.4f;
};

}  // namespace brimble::data
