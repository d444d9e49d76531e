#pragma once

#include <string>
#include <string_view>

#include "engine/services/UserProfile.h"
#include "services/analytics/AnyValue.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace brimble::services {

/// The app-metrics backend: an event for almost every report, and the user-profile attributes
/// level, segment and rewarded videos watched.
class MetricsAnalyticsProvider : public IAnalyticsProvider {
  public:
    void FirstStart(engine::SystemLanguage userLocale, const std::string& gameLocale) override;
    void GameStart(int levelNumber) override;
    void UpdateSegmentProperty(const std::string& segment) override;
    void AdComplete(AnalyticsUtil::AdSource source, AnalyticsUtil::AdResult result,
                    AnalyticsUtil::AdNetwork network, AnalyticsUtil::AdType type,
                    int totalAdsWatchedCount, int levelNumber, bool isReplay) override;
    void LevelStarted(int levelNumber, bool isReplay) override;
    void LevelCompleted(int levelNumber, float time, bool isReplay) override;
    void LevelFailed(int levelNumber, float time, AnalyticsUtil::FailReason reason,
                     bool isReplay) override;
    void Share(int levelNumber, AnalyticsUtil::ShareResult result, bool isReplay) override;
    void Rate(int levelNumber, AnalyticsUtil::RateResult result, bool isReplay) override;

    /// Each reports a fresh profile with the given attributes set.
    void ReportUserProfileUpdate(std::string_view key, const std::string& value);
    void ReportUserProfileUpdate(std::string_view key, double value);
    void ReportUserProfileUpdate(std::string_view key, bool value);
    /// One attribute per entry, its kind chosen by the value's type.
    void ReportUserProfileUpdate(const AnyValueMap& dictionary);
    // A text literal would otherwise quietly become a boolean attribute.
    void ReportUserProfileUpdate(std::string_view key, const char* value) = delete;

  private:
    static engine::UserProfileUpdate MapCustomAttributes(
        const std::pair<std::string, AnyValue>& entry);
    static void Report(engine::UserProfileUpdate update);
};

}  // namespace brimble::services
