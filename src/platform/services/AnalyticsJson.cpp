/*
 * Turns numbers and analytics parameters into JSON values that read naturally, with null for
 * numbers JSON cannot hold.
 */
#include "platform/services/AnalyticsJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace brimble::platform {

nlohmann::ordered_json JsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Going through the shortest text that gives back the same float avoids widening noise: 0.1f
    // becomes 0.1, not 0.10000000149.
    char text[32];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json JsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    constexpr double kExactInts = 9007199254740992.0;  // 2^53
    // Whole numbers are written without a fraction, 3.0 as 3, but only below 2^53, where a double
    // holds each integer exactly.
    if (value == std::trunc(value) && std::fabs(value) < kExactInts) return std::int64_t(value);
    return value;
}

nlohmann::ordered_json JsonParams(const AnalyticsParams& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        std::visit(
            [&out, &key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    out[key] = JsonFloat(v);
                else
                    out[key] = v;
            },
            value);
    }
    return out;
}

}  // namespace brimble::platform
