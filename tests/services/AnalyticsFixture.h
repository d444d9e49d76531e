#pragma once

#include <optional>

#include "ServicesFixture.h"
#include "data/PlayerData.h"
#include "platform/services/SocialSdk.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "services/analytics/SocialSdkController.h"

namespace brimble::test {

/// ServicesFixture with a player in normal progression, an empty in-memory preference store,
/// and the scene's social SDK controller already initialised (unless a test asks otherwise).
class AnalyticsFixture : public ServicesFixture {
  protected:
    explicit AnalyticsFixture(bool socialReady = true) : ServicesFixture(&store) {
        data::PlayerData::SetSegment("B");
        data::PlayerData::SetReplayLevelNumber(std::nullopt);
        data::PlayerData::SetRewardedAdsWatched(0);
        if (socialReady) {
            CreateSocialController();
            Frames(platform::SocialSdk::kInitFrames);
            std::filesystem::remove(Outbox("social.jsonl"));
        }
    }
    services::SocialSdkController& CreateSocialController() {
        return engine.CreateObject("SocialSdk").AddComponent<services::SocialSdkController>();
    }

    platform::MemoryPreferenceStore store;
};

}  // namespace brimble::test
