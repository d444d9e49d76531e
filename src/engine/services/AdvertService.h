#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brimble::engine {

/// What became of a shown advert, as the advert service reports it. The values are the service's.
enum class AdvertOutcome { Failed = 0, Skipped = 1, Finished = 2 };

/// "Failed", "Skipped" or "Finished"; any other value prints as its number.
std::string AdvertOutcomeName(AdvertOutcome outcome);

/// The advert service: placements that are ready or not, and a show request that later reports one
/// outcome on the main loop. The application may install its own (`SetInstance`); otherwise the
/// current engine's local advert network serves (see LocalAdvertNetwork).
class AdvertService {
  public:
    using OutcomeCallback = std::function<void(AdvertOutcome)>;

    virtual ~AdvertService() = default;

    /// The installed service, else `LocalAdvertNetwork::Instance()` (needs a current Engine).
    static AdvertService& Instance();
    /// Installs `service` (not owned; it must outlive its use). Null restores the local network.
    static void SetInstance(AdvertService* service);

    /// True when an advert of `placement` is loaded and can be shown now.
    virtual bool IsReady(std::string_view placement) const = 0;
    /// Shows an advert of `placement`; `onOutcome` runs exactly once, later, on the main loop
    /// (never inside this call). A service that goes away first never calls it.
    virtual void Show(std::string_view placement, OutcomeCallback onOutcome) = 0;
};

}  // namespace brimble::engine
