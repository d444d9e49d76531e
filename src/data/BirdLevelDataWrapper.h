#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BirdLevelData.h"

namespace brimble::data {

/// The stored container of the owned birds, written as compact JSON:
/// {"entries":[{"bird":0,"level":1}]} with each bird as its integer value.
struct BirdLevelDataWrapper {
    std::vector<BirdLevelData> entries;

    /// The compact JSON text: no spaces or line breaks, members in the order above.
    std::string ToJson() const;
    /// Reads the stored text. Nothing (and one log line) when it is not a JSON object with an
    /// "entries" array. Entries that name no bird, or a bird listed before, are skipped; an
    /// entry without an integer "level" keeps level 1; one log line says so for each kind of
    /// fault, however many entries have it.
    static std::optional<BirdLevelDataWrapper> FromJson(std::string_view text);
};

}  // namespace brimble::data
