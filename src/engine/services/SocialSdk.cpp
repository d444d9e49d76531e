/*
 * Writes social events to an outbox, but only once initialisation has succeeded. `Init` completes
 * some frames later through the engine, and `Ready` guards both writing methods: calls made before
 * then are logged and dropped, not queued.
 */
#include "engine/services/SocialSdk.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsJson.h"

namespace brimble::engine {

SocialSdk& SocialSdk::Instance() {
    return Engine::Current().GetSystem<SocialSdk>();
}

// Each call posts its own completion, so a repeated `Init` still gets its callback.
void SocialSdk::Init(std::function<void()> onInitComplete) {
    ++_initRequests;
    _engine.PostAfterFrames(
        [this, done = std::move(onInitComplete)] {
            // Once true it stays true, so a later failing attempt does not undo it.
            _initialized = _initialized || _initSucceeds;
            if (!_initialized) Log::Warning("Social SDK: initialisation failed");
            // Called after a failure as well; it signals completion, not success.
            if (done) done();
        },
        kInitFrames);
}

bool SocialSdk::Ready(std::string_view what) const {
    if (!_initialized)
        Log::Warning("Social SDK: not initialised; " + std::string(what) + " dropped");
    return _initialized;
}

void SocialSdk::ActivateApp() {
    if (!Ready("app activation")) return;
    nlohmann::ordered_json line;
    line["type"] = "activate_app";
    _outbox.Append(line.dump());
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            const AnalyticsParams& params) {
    if (!Ready("app event " + std::string(name))) return;
    nlohmann::ordered_json line;
    line["type"] = "app_event";
    line["name"] = name;
    // Without a sum the member is written as `null`, so every app event line has the same members.
    line["value_to_sum"] = valueToSum ? JsonFloat(*valueToSum) : nlohmann::ordered_json(nullptr);
    line["params"] = JsonParams(params);
    _outbox.Append(line.dump());
}

}  // namespace brimble::engine
