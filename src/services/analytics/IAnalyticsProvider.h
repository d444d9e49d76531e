#pragma once

#include <string>

#include "engine/services/Device.h"
#include "services/analytics/AnalyticsUtil.h"

namespace brimble::services {

/// One analytics backend: it turns the facade's reports into its service's events, or ignores
/// them. Every operation returns normally; a backend whose service is not ready queues or
/// drops the report itself.
class IAnalyticsProvider {
  public:
    virtual ~IAnalyticsProvider() = default;

    virtual void FirstStart(engine::SystemLanguage userLocale, const std::string& gameLocale) = 0;
    virtual void GameStart(int levelNumber) = 0;
    virtual void UpdateSegmentProperty(const std::string& segment) = 0;
    virtual void AdComplete(AnalyticsUtil::AdSource source, AnalyticsUtil::AdResult result,
                            AnalyticsUtil::AdNetwork network, AnalyticsUtil::AdType type,
                            int totalAdsWatchedCount, int levelNumber, bool isReplay) = 0;
    virtual void LevelStarted(int levelNumber, bool isReplay) = 0;
    virtual void LevelCompleted(int levelNumber, float time, bool isReplay) = 0;
    virtual void LevelFailed(int levelNumber, float time, AnalyticsUtil::FailReason reason,
                             bool isReplay) = 0;
    virtual void Share(int levelNumber, AnalyticsUtil::ShareResult result, bool isReplay) = 0;
    virtual void Rate(int levelNumber, AnalyticsUtil::RateResult result, bool isReplay) = 0;
};

}  // namespace brimble::services
