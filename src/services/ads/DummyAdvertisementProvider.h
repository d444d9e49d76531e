#pragma once

#include "services/ads/IAdvertisementProvider.h"

namespace brimble::services {

/// Adverts for a build without an ad service: always "available", and no request ever calls
/// back.
class DummyAdvertisementProvider : public IAdvertisementProvider {
  public:
    bool IsInterstitialAvailable() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return true; }
    float BannerHeight() const override { return 0.0f; }
    void ShowInterstitial(AdCallback, AdCallback, AdCallback) override {}
    void ShowRewardedVideo(AdCallback, AdCallback, AdCallback, AdCallback) override {}
    void RequestRewardedVideo() override {}
    void CreateBanner(bool /*top*/) override {}
    void DestroyBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

}  // namespace brimble::services
