#pragma once

#include <functional>

namespace brimble::services {

/// A callback of an advert request; a null one is skipped.
using AdCallback = std::function<void()>;

/// Video adverts as the game asks for them. The win and lose screens use only
/// `IsRewardedVideoAvailable` and `ShowRewardedVideo`; the rest is kept for the ad service's
/// other formats.
class IAdvertisementProvider {
  public:
    virtual ~IAdvertisementProvider() = default;

    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual float BannerHeight() const = 0;
    virtual void ShowInterstitial(AdCallback onClicked, AdCallback onClosed,
                                  AdCallback onError) = 0;
    /// Exactly one of `onRewarded`, `onSkipped`, `onError` runs per request (`onClicked`
    /// never does); `onError` runs before the call returns when no video is ready.
    virtual void ShowRewardedVideo(AdCallback onClicked, AdCallback onRewarded,
                                   AdCallback onSkipped, AdCallback onError) = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void CreateBanner(bool top) = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace brimble::services
