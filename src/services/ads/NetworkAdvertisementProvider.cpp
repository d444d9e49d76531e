/*
 * Passes advert requests to the engine's AdvertService and turns each outcome into one of the
 * caller's callbacks. Both Show methods first check readiness under their own placement key, then
 * hand the service a handler that holds the callbacks until the outcome arrives. The click
 * callback is accepted but not used.
 */
#include "services/ads/NetworkAdvertisementProvider.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/AdvertService.h"

namespace brimble::services {

using engine::AdvertOutcome;
using engine::AdvertService;

namespace {
// Calling an empty std::function throws, so callers may pass null for an outcome they don't care
// about.
void Run(const AdCallback& callback) {
    if (callback) callback();
}
}  // namespace

bool NetworkAdvertisementProvider::IsInterstitialAvailable() const {
    return AdvertService::Instance().IsReady(InterstitialVideoKey);
}

bool NetworkAdvertisementProvider::IsRewardedVideoAvailable() const {
    return AdvertService::Instance().IsReady(RewardedVideoKey);
}

void NetworkAdvertisementProvider::ShowInterstitial(AdCallback /*onClicked*/, AdCallback onClosed,
                                                    AdCallback onError) {
    // With no interstitial ready the request ends here without running a callback, whereas
    // ShowRewardedVideo answers with `onError`.
    if (!IsInterstitialAvailable()) return;
    // The callbacks are moved into the handler, so it refers to nothing on this call's stack and
    // can run after the method has returned.
    AdvertService::Instance().Show(
        InterstitialVideoKey,
        [onClosed = std::move(onClosed), onError = std::move(onError)](AdvertOutcome outcome) {
            engine::Log::Info("Interstitial result: " + engine::AdvertOutcomeName(outcome));
            switch (outcome) {
                case AdvertOutcome::Failed:
                    Run(onError);
                    break;
                // Both ways of ending count as closed, since no reward depends on watching to the
                // end.
                case AdvertOutcome::Skipped:
                case AdvertOutcome::Finished:
                    Run(onClosed);
                    break;
            }
        });
}

void NetworkAdvertisementProvider::ShowRewardedVideo(AdCallback /*onClicked*/,
                                                     AdCallback onRewarded, AdCallback onSkipped,
                                                     AdCallback onError) {
    if (!IsRewardedVideoAvailable()) {
        // Runs before the method returns, so the caller must be ready for `onError` during its own
        // call.
        Run(onError);
        return;
    }
    AdvertService::Instance().Show(
        RewardedVideoKey, [onRewarded = std::move(onRewarded), onSkipped = std::move(onSkipped),
                           onError = std::move(onError)](AdvertOutcome outcome) {
            engine::Log::Info("Rewarded video result: " + engine::AdvertOutcomeName(outcome));
            switch (outcome) {
                // Only a finished video earns the reward; a skipped one has its own callback and
                // must not share this case.
                case AdvertOutcome::Finished:
                    Run(onRewarded);
                    break;
                case AdvertOutcome::Skipped:
                    Run(onSkipped);
                    break;
                case AdvertOutcome::Failed:
                    Run(onError);
                    break;
            }
        });
}

}  // namespace brimble::services
