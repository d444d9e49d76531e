#pragma once

#include <optional>

#include "ServicesFixture.h"
#include "data/PlayerData.h"
#include "engine/services/SocialSdk.h"
#include "engine/store/MemoryPreferenceStore.h"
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
            Frames(engine::SocialSdk::kInitFrames);
            std::filesystem::remove(Outbox("social.jsonl"));
        }
    }
    services::SocialSdkController& CreateSocialController() {
        return engine.CreateObject("SocialSdk").AddComponent<services::SocialSdkController>();
    }

    engine::MemoryPreferenceStore store;
};

}  // namespace brimble::test
