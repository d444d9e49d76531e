/*
 * Passes a completed level on to SocialSdkController, which queues the event if the SDK is not
 * ready.
 */
#include "services/analytics/SocialAnalyticsProvider.h"

#include <cassert>
#include <optional>

#include "data/PlayerData.h"
#include "services/analytics/SocialSdkController.h"

namespace brimble::services {

void SocialAnalyticsProvider::LevelCompleted(int levelNumber, float /*time*/, bool /*isReplay*/) {
    // Whether this is a replay is read from PlayerData; the isReplay argument is not used.
    if (data::PlayerData::ReplayLevelNumber().has_value()) return;
    SocialSdkController* controller = SocialSdkController::Instance();
    assert(controller != nullptr && "the scene has no SocialSdkController");
    if (controller == nullptr) return;
    // Completing level 4 reports 5, the level reached.
    controller->LogAppEvent("fb_mobile_level_achieved", std::nullopt,
                            {{"fb_level", levelNumber + 1}});
}

}  // namespace brimble::services
