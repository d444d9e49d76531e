#pragma once

// The JSON forms shared by the local analytics clients; only their sources include this.

#include <nlohmann/json_fwd.hpp>

#include "engine/services/AnalyticsParams.h"

namespace brimble::engine {

/// A float as a JSON float with the shortest decimal that reads back as it (21.4f is 21.4,
/// not 21.399999618530273; 3.0f stays 3.0). Not finite: null.
nlohmann::ordered_json JsonFloat(float value);
/// A number; whole values are written as integers ("value":2). Not finite: null.
nlohmann::ordered_json JsonNumber(double value);
/// Parameters as one object, in insertion order, each with its own JSON type.
nlohmann::ordered_json JsonParams(const AnalyticsParams& params);

}  // namespace brimble::engine
