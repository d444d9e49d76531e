/*
 * Owns one advert provider and hands each request straight to it, while a static pointer lets
 * callers find the live component. Awake has to run before any forwarding call: until then the
 * provider pointer is null, and those methods dereference it without a check.
 */
#include "services/ads/AdvertisementManager.h"

#include <utility>

#include "services/ads/NetworkAdvertisementProvider.h"

namespace brimble::services {

void AdvertisementManager::Awake() {
    _advertisementProvider = std::make_unique<NetworkAdvertisementProvider>();
    // Set last, so that whoever finds the instance also finds a provider. A second component
    // waking up takes the pointer over.
    _instance = this;
}

// The comparison matters once a newer component has taken over: destroying the older one must not
// clear the newer one's registration.
void AdvertisementManager::OnDestroy() {
    // Only at shutdown (or between tests): never leave a dangling singleton behind.
    if (_instance == this) _instance = nullptr;
}

bool AdvertisementManager::IsInterstitialAvailable() const {
    return _advertisementProvider->IsInterstitialAvailable();
}

bool AdvertisementManager::IsRewardedVideoAvailable() const {
    return _advertisementProvider->IsRewardedVideoAvailable();
}

float AdvertisementManager::BannerHeight() const {
    return _advertisementProvider->BannerHeight();
}

void AdvertisementManager::ShowInterstitial(AdCallback onClicked, AdCallback onClosed,
                                            AdCallback onError) {
    _advertisementProvider->ShowInterstitial(std::move(onClicked), std::move(onClosed),
                                             std::move(onError));
}

void AdvertisementManager::ShowRewardedVideo(AdCallback onClicked, AdCallback onRewarded,
                                             AdCallback onSkipped, AdCallback onError) {
    // The callbacks are moved on, so nothing after this call may use them.
    _advertisementProvider->ShowRewardedVideo(std::move(onClicked), std::move(onRewarded),
                                              std::move(onSkipped), std::move(onError));
}

void AdvertisementManager::RequestRewardedVideo() {
    _advertisementProvider->RequestRewardedVideo();
}
void AdvertisementManager::CreateBanner(bool top) {
    _advertisementProvider->CreateBanner(top);
}
void AdvertisementManager::DestroyBanner() {
    _advertisementProvider->DestroyBanner();
}
void AdvertisementManager::ShowBanner() {
    _advertisementProvider->ShowBanner();
}
void AdvertisementManager::HideBanner() {
    _advertisementProvider->HideBanner();
}

}  // namespace brimble::services
