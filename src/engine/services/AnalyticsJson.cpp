#include "engine/services/AnalyticsJson.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace brimble::engine {

namespace {

// The shortest decimal text that reads back as `value`.
void ShortestText(float value, char (&text)[32]) {
#if defined(__cpp_lib_to_chars)
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
#else
    // Libraries without floating-point to_chars (libc++ 13): the correctly rounded text with
    // the fewest digits that reads back, which is the same number to_chars picks.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) return;
    }
#endif
}

}  // namespace

nlohmann::ordered_json JsonFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    ShortestText(value, text);
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json JsonNumber(double value) {
    if (!std::isfinite(value)) return nullptr;
    constexpr double kExactInts = 9007199254740992.0;  // 2^53
    if (value == std::trunc(value) && std::fabs(value) < kExactInts) return std::int64_t(value);
    return value;
}

nlohmann::ordered_json JsonParams(const AnalyticsParams& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const AnalyticsParam& param : params) {
        std::visit(
            [&out, &key = param.key](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>)
                    out[key] = JsonFloat(v);
                else
                    out[key] = v;
            },
            param.value);
    }
    return out;
}

}  // namespace brimble::engine
