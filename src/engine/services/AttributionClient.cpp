/*
 * Turns attribution calls into JSON lines, one outbox append per call. `Init` marks the client
 * started and settles which key it holds; `TrackRichEvent` does not check for that, so events are
 * written before `Init` too.
 */
#include "engine/services/AttributionClient.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/ServiceSlot.h"
#include "engine/services/AnalyticsJson.h"

// The build's key comes from the CMake cache; a build without one starts with none.
#ifndef BRIMBLE_ATTRIBUTION_DEV_KEY
#define BRIMBLE_ATTRIBUTION_DEV_KEY ""
#endif

namespace brimble::engine {

AttributionClient& AttributionClient::Instance() {
    return ServiceSlot<AttributionClient>::Get("attribution client");
}

std::string AttributionClient::DeveloperKey() {
    // `getenv` returns null for an unset variable, so the pointer is tested before its first
    // character.
    if (const char* env = std::getenv("BRIMBLE_ATTRIBUTION_DEV_KEY"); env && *env) return env;
    return BRIMBLE_ATTRIBUTION_DEV_KEY;
}

void AttributionClient::SetDebugLog(bool on) {
    _debugLog = on;
    if (on) Log::Info("Attribution: debug logging on");
}

void AttributionClient::Init(std::string_view developerKey) {
    _started = true;
    // An empty argument keeps the key given earlier through `SetDeveloperKey`.
    if (!developerKey.empty()) _developerKey = developerKey;
    if (_developerKey.empty()) Log::Warning("Attribution: started without a developer key");
    nlohmann::ordered_json line;
    line["type"] = "init";
    const bool written = _outbox.Append(line.dump());
    if (_debugLog && written) Log::Info("Attribution: started");
}

void AttributionClient::TrackRichEvent(std::string_view name, const AttributionValues& values) {
    nlohmann::ordered_json line;
    line["type"] = "rich_event";
    line["name"] = name;
    // Starting from `object()` makes an event without values write `{}` instead of `null`. `out`
    // refers into `line`, whose members sit in a vector, so add no member to `line` while `out` is
    // in use.
    nlohmann::ordered_json& out = line["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) out[key] = value;
    const bool written = _outbox.Append(line.dump());
    if (_debugLog && written) Log::Info("Attribution: rich event " + std::string(name));
}

}  // namespace brimble::engine
