#pragma once

#include <string_view>

#include "services/ads/IAdvertisementProvider.h"

namespace brimble::services {

/// Adverts from the ad service (engine::AdvertService). Each request carries its own callbacks
/// to its own outcome; the provider keeps nothing between calls.
class NetworkAdvertisementProvider : public IAdvertisementProvider {
  public:
    static constexpr std::string_view RewardedVideoKey = "rewardedVideo";
    static constexpr std::string_view InterstitialVideoKey = "video";

    bool IsInterstitialAvailable() const override;
    bool IsRewardedVideoAvailable() const override;
    float BannerHeight() const override { return 0.0f; }
    void ShowInterstitial(AdCallback onClicked, AdCallback onClosed, AdCallback onError) override;
    void ShowRewardedVideo(AdCallback onClicked, AdCallback onRewarded, AdCallback onSkipped,
                           AdCallback onError) override;
    void RequestRewardedVideo() override {}
    void CreateBanner(bool /*top*/) override {}
    void DestroyBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace brimble::services
