/*
 * Narrows the whole analytics interface down to one report. LevelCompleted is the sole override
 * that does anything; the other eight have empty bodies, so a caller can send this backend the
 * same reports as the others and the unwanted ones end here.
 */
#pragma once

#include "services/analytics/IAnalyticsProvider.h"

namespace brimble::services {

/// The social network's backend: only first-time level completions, through
/// SocialSdkController, which must exist by then.
class SocialAnalyticsProvider : public IAnalyticsProvider {
  public:
    void FirstStart(engine::SystemLanguage, const std::string&) override {}
    void GameStart(int) override {}
    void UpdateSegmentProperty(const std::string&) override {}
    void AdComplete(AnalyticsUtil::AdSource, AnalyticsUtil::AdResult, AnalyticsUtil::AdNetwork,
                    AnalyticsUtil::AdType, int, int, bool) override {}
    void LevelStarted(int, bool) override {}
    // `isReplay` is what tells a first completion from a repeat.
    void LevelCompleted(int levelNumber, float time, bool isReplay) override;
    void LevelFailed(int, float, AnalyticsUtil::FailReason, bool) override {}
    void Share(int, AnalyticsUtil::ShareResult, bool) override {}
    void Rate(int, AnalyticsUtil::RateResult, bool) override {}
};

}  // namespace brimble::services
