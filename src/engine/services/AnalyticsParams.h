#pragma once

#include <string>
#include <variant>
#include <vector>

namespace brimble::engine {

/// A parameter value of an analytics event, sent with its own JSON type.
using AnalyticsValue = std::variant<int, float, bool, std::string>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
};

/// Parameters of an analytics event, sent in insertion order.
using AnalyticsParams = std::vector<AnalyticsParam>;

}  // namespace brimble::engine
