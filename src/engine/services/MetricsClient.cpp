/*
 * Writes events and profile updates as JSON lines to the metrics outbox. An event is one line; a
 * profile becomes one line per update, with the `Of` overloads supplying the kind and JSON value
 * of each.
 */
#include "engine/services/MetricsClient.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/ServiceSlot.h"
#include "engine/services/AnalyticsJson.h"

namespace brimble::engine {

namespace {
// Pairs a value with the type name written beside it, so the two cannot get out of step.
struct ProfileValue {
    const char* kind;
    nlohmann::ordered_json value;
};
ProfileValue Of(const std::string& v) {
    return {"string", v};
}
ProfileValue Of(double v) {
    return {"number", JsonNumber(v)};
}
ProfileValue Of(bool v) {
    return {"boolean", v};
}
}  // namespace

MetricsClient& MetricsClient::Instance() {
    return ServiceSlot<MetricsClient>::Get("metrics client");
}

void MetricsClient::ReportEvent(std::string_view name, const AnalyticsParams& params) {
    nlohmann::ordered_json line;
    line["type"] = "event";
    line["name"] = name;
    line["params"] = JsonParams(params);
    _outbox.Append(line.dump());
}

void MetricsClient::ReportUserProfile(const UserProfile& profile) {
    std::vector<std::string> lines;
    for (const auto& update : profile.Updates()) {
        // The generic lambda sees the type the variant holds, and overload resolution picks the
        // matching `Of`. A new alternative in the variant needs an overload here, or it may
        // convert silently to another kind.
        const ProfileValue pv = std::visit([](const auto& v) { return Of(v); }, update.value);
        nlohmann::ordered_json line;
        line["type"] = "profile";
        line["attribute"] = update.attribute;
        line["kind"] = pv.kind;
        line["value"] = pv.value;
        lines.push_back(line.dump());
    }
    _outbox.Append(lines);
}

}  // namespace brimble::engine
