#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsOutbox.h"
#include "engine/services/AnalyticsParams.h"

namespace brimble::engine {

/// The social network's app-events SDK: one per engine, created on first use. It must be
/// initialised before it takes calls; the initialisation completes `kInitFrames` frames after
/// `Init`, on the main loop. Locally it appends to `<data dir>/analytics/social.jsonl`;
/// calls made while it is not initialised are dropped with a log line.
class SocialSdk : public EngineSystem {
  public:
    static constexpr int kInitFrames = 3;

    explicit SocialSdk(Engine& engine) : _engine(engine) {}

    /// The current engine's SDK.
    static SocialSdk& Instance();

    bool IsInitialized() const { return _initialized; }
    /// Starts an initialisation; `onInitComplete` (may be null) runs on the main loop when it
    /// completes, with `IsInitialized` already telling whether it succeeded. Dropped with the
    /// engine.
    void Init(std::function<void()> onInitComplete);
    /// Number of `Init` calls so far (diagnostics; each one is a request to the network).
    int InitRequests() const { return _initRequests; }
    /// Rehearses an SDK that cannot start: the next initialisations complete unsuccessfully.
    void SetInitSucceeds(bool succeeds) { _initSucceeds = succeeds; }

    /// Writes `{"type":"activate_app"}`.
    void ActivateApp();
    /// Writes `{"type":"app_event","name":...,"value_to_sum":...,"params":{...}}`;
    /// `value_to_sum` is null when absent, params keep insertion order.
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AnalyticsParams& params);

  private:
    bool Ready(std::string_view what) const;

    Engine& _engine;
    AnalyticsOutbox _outbox{"social.jsonl"};
    bool _initialized = false;
    bool _initSucceeds = true;
    int _initRequests = 0;
};

}  // namespace brimble::engine
