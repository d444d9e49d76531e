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
    /// "entries" array; entries that name no bird are skipped with a log line each; an entry
    /// without an integer "level" keeps level 1.
    static std::optional<BirdLevelDataWrapper> FromJson(std::string_view text);
};

}  // namespace brimble::data
