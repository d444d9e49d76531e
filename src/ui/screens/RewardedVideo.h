#pragma once

#include "services/ads/IAdvertisementProvider.h"

namespace brimble::ui {

/// A rewarded video offered by a screen: the advert manager's, with the game's music silenced
/// while the advert plays (it has sound of its own) and given back before the screen's own
/// handler of the outcome runs.
class RewardedVideo {
  public:
    static void Show(services::AdCallback onRewarded, services::AdCallback onSkipped,
                     services::AdCallback onError);
};

}  // namespace brimble::ui
