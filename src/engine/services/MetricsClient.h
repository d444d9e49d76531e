#pragma once

#include <string_view>

#include "engine/services/AnalyticsOutbox.h"
#include "engine/services/AnalyticsParams.h"
#include "engine/services/UserProfile.h"

namespace brimble::engine {

/// The app-metrics service's client; the service context owns the one of a launch. Locally it
/// appends to `<data dir>/analytics/metrics.jsonl`; it accepts calls at any time and never fails
/// into the caller.
class MetricsClient {
  public:
    /// The launch's client; throws `ServiceNotInstalledError` outside a service context.
    static MetricsClient& Instance();

    /// Writes `{"type":"event","name":...,"params":{...}}`, params in insertion order.
    void ReportEvent(std::string_view name, const AnalyticsParams& params);
    /// Writes one `{"type":"profile","attribute":...,"kind":...,"value":...}` per update, in
    /// order, all in one append; `kind` is "string", "number" or "boolean".
    void ReportUserProfile(const UserProfile& profile);

  private:
    AnalyticsOutbox _outbox{"metrics.jsonl"};
};

}  // namespace brimble::engine
