#pragma once

#include <string_view>

namespace brimble::services {

/// Names of the app-metrics user-profile attributes.
class ProfileAttribute {
  public:
    ProfileAttribute() = delete;

    static constexpr std::string_view Level = "level";
    static constexpr std::string_view Segment = "segment";
    static constexpr std::string_view RewardedAdsWatched = "rewarded_ads_watched";
    /// Interstitials are never shown, so this one is never sent.
    static constexpr std::string_view InterstitialAdsWatched = "interstitial_ads_watched";
};

}  // namespace brimble::services
