#pragma once

#include <string>

#include "services/analytics/IAnalyticsProvider.h"

namespace brimble::engine {
class AttributionClient;
}

namespace brimble::services {

/// The install-attribution backend: the level-4 milestone and shares. Creating it starts the
/// launch's attribution client with this build's developer key.
class AttributionAnalyticsProvider : public IAnalyticsProvider {
  public:
    AttributionAnalyticsProvider();

    void FirstStart(engine::SystemLanguage, const std::string&) override {}
    void GameStart(int) override {}
    void UpdateSegmentProperty(const std::string&) override {}
    void AdComplete(AnalyticsUtil::AdSource, AnalyticsUtil::AdResult, AnalyticsUtil::AdNetwork,
                    AnalyticsUtil::AdType, int, int, bool) override {}
    void LevelStarted(int, bool) override {}
    void LevelCompleted(int levelNumber, float time, bool isReplay) override;
    void LevelFailed(int, float, AnalyticsUtil::FailReason, bool) override {}
    void Share(int levelNumber, AnalyticsUtil::ShareResult result, bool isReplay) override;
    void Rate(int, AnalyticsUtil::RateResult, bool) override {}

  private:
    /// The launch's client, started with the key if it is not yet.
    static engine::AttributionClient& Client();
    /// A build setting, read once when the type is first used; never logged.
    static const std::string& AttributionDeveloperKey();
};

}  // namespace brimble::services
