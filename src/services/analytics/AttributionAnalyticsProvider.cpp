#include "services/analytics/AttributionAnalyticsProvider.h"

#include "engine/services/AttributionClient.h"

namespace brimble::services {

using engine::AttributionClient;

const std::string& AttributionAnalyticsProvider::AttributionDeveloperKey() {
    // Fetched on first use rather than at program start, so it does not depend on the
    // initialisation order of other statics.
    static const std::string key = AttributionClient::DeveloperKey();
    return key;
}

AttributionAnalyticsProvider::AttributionAnalyticsProvider() {
    Client();
}

AttributionClient& AttributionAnalyticsProvider::Client() {
    // The provider lives for the process, each client for one launch: a later launch's client
    // is started on its first use.
    AttributionClient& client = AttributionClient::Instance();
    if (!client.Started()) {
        client.SetDeveloperKey(AttributionDeveloperKey());
        client.SetDebugLog(true);
        client.Init(AttributionDeveloperKey());
    }
    return client;
}

void AttributionAnalyticsProvider::LevelCompleted(int levelNumber, float /*time*/,
                                                  bool /*isReplay*/) {
    // The milestone is "level 5 reached", which finishing level 4 means.
    if (levelNumber == 4) Client().TrackRichEvent("af_level_achieved", {{"af_level", "5"}});
}

void AttributionAnalyticsProvider::Share(int /*levelNumber*/, AnalyticsUtil::ShareResult result,
                                         bool /*isReplay*/) {
    if (result != AnalyticsUtil::ShareResult::share) return;
    Client().TrackRichEvent("af_share",
                            {{"af_description", std::string(AnalyticsUtil::Name(result))}});
}

}  // namespace brimble::services
