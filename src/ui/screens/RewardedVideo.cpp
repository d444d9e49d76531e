/*
 * Wraps the three outcome handlers so that each way a video can end also releases the music.
 */
#include "ui/screens/RewardedVideo.h"

#include <utility>

#include "services/ads/AdvertisementManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::ui {

namespace {

// An empty handler is allowed: the music still comes back.
services::AdCallback AfterTheAdvert(services::AdCallback handler) {
    return [handler = std::move(handler)] {
        if (SoundManager* sound = SoundManager::Instance()) sound->HoldMusic(false);
        if (handler) handler();
    };
}

}  // namespace

void RewardedVideo::Show(services::AdCallback onRewarded, services::AdCallback onSkipped,
                         services::AdCallback onError) {
    // Held before the video is asked for, since an outcome arriving within that call would release
    // the music before it was held.
    if (SoundManager* sound = SoundManager::Instance()) sound->HoldMusic(true);
    services::AdvertisementManager::Instance()->ShowRewardedVideo(
        nullptr, AfterTheAdvert(std::move(onRewarded)), AfterTheAdvert(std::move(onSkipped)),
        AfterTheAdvert(std::move(onError)));
}

}  // namespace brimble::ui
