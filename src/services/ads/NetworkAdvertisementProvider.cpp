#include "services/ads/NetworkAdvertisementProvider.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/AdService.h"

namespace brimble::services {

using engine::AdOutcome;
using engine::AdService;

namespace {
void Run(const AdCallback& callback) {
    if (callback) callback();
}
}  // namespace

bool NetworkAdvertisementProvider::IsInterstitialAvailable() const {
    return AdService::Instance().IsReady(InterstitialVideoKey);
}

bool NetworkAdvertisementProvider::IsRewardedVideoAvailable() const {
    return AdService::Instance().IsReady(RewardedVideoKey);
}

void NetworkAdvertisementProvider::ShowInterstitial(AdCallback /*onClicked*/, AdCallback onClosed,
                                                    AdCallback onError) {
    if (!IsInterstitialAvailable()) return;
    AdService::Instance().Show(
        InterstitialVideoKey,
        [onClosed = std::move(onClosed), onError = std::move(onError)](AdOutcome outcome) {
            engine::Log::Info("Interstitial result: " + engine::AdOutcomeName(outcome));
            switch (outcome) {
                case AdOutcome::Failed:
                    Run(onError);
                    break;
                case AdOutcome::Skipped:
                case AdOutcome::Finished:
                    Run(onClosed);
                    break;
            }
        });
}

void NetworkAdvertisementProvider::ShowRewardedVideo(AdCallback /*onClicked*/,
                                                     AdCallback onRewarded, AdCallback onSkipped,
                                                     AdCallback onError) {
    if (!IsRewardedVideoAvailable()) {
        Run(onError);
        return;
    }
    AdService::Instance().Show(
        RewardedVideoKey, [onRewarded = std::move(onRewarded), onSkipped = std::move(onSkipped),
                           onError = std::move(onError)](AdOutcome outcome) {
            engine::Log::Info("Rewarded video result: " + engine::AdOutcomeName(outcome));
            switch (outcome) {
                case AdOutcome::Finished:
                    Run(onRewarded);
                    break;
                case AdOutcome::Skipped:
                    Run(onSkipped);
                    break;
                case AdOutcome::Failed:
                    Run(onError);
                    break;
            }
        });
}

}  // namespace brimble::services
