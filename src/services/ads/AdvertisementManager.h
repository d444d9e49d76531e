#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "services/ads/IAdvertisementProvider.h"

namespace brimble::services {

/// The game's one entry point to video adverts: a component on an object that lives for the
/// whole run. It creates the network provider when its object is created and forwards every
/// call to it unchanged.
class AdvertisementManager : public engine::Component {
  public:
    static AdvertisementManager* Instance() { return _instance; }

    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;
    float BannerHeight() const;
    void ShowInterstitial(AdCallback onClicked, AdCallback onClosed, AdCallback onError);
    void ShowRewardedVideo(AdCallback onClicked, AdCallback onRewarded, AdCallback onSkipped,
                           AdCallback onError);
    void RequestRewardedVideo();
    void CreateBanner(bool top);
    void DestroyBanner();
    void ShowBanner();
    void HideBanner();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline AdvertisementManager* _instance = nullptr;
    std::unique_ptr<IAdvertisementProvider> _advertisementProvider;
};

}  // namespace brimble::services
