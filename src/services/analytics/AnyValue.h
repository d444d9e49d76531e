#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brimble::services {

/// A value of any of the types a profile dictionary may hold; null is `nullptr`.
using AnyValue = std::variant<std::nullptr_t, bool, int, float, double, std::string>;

/// Profile attributes by name, in insertion order.
using AnyValueMap = std::vector<std::pair<std::string, AnyValue>>;

}  // namespace brimble::services
