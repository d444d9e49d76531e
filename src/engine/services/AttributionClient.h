#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/AnalyticsOutbox.h"

namespace brimble::engine {

/// Values of an attribution rich event: text keys and text values, in insertion order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// The install-attribution service's client; the service context owns the one of a launch. Locally
/// it appends to `<data dir>/analytics/attribution.jsonl`. The developer key is kept in memory
/// only: it is never written to the outbox or the log.
class AttributionClient {
  public:
    /// The launch's client; throws `ServiceNotInstalledError` outside a service context.
    static AttributionClient& Instance();

    /// The key of this build: BRIMBLE_ATTRIBUTION_DEV_KEY from the environment when set and not
    /// empty, else the build setting of that name (a CMake cache variable).
    static std::string DeveloperKey();

    void SetDeveloperKey(std::string key) { _developerKey = std::move(key); }
    /// With debug logging on, the client logs what it does (never the key).
    void SetDebugLog(bool on);
    bool DebugLog() const { return _debugLog; }
    /// Starts the client with `developerKey`; writes `{"type":"init"}`.
    void Init(std::string_view developerKey);
    bool Started() const { return _started; }
    /// Writes `{"type":"rich_event","name":...,"values":{...}}`, values in insertion order.
    void TrackRichEvent(std::string_view name, const AttributionValues& values);

  private:
    AnalyticsOutbox _outbox{"attribution.jsonl"};
    std::string _developerKey;
    bool _debugLog = false;
    bool _started = false;
};

}  // namespace brimble::engine
