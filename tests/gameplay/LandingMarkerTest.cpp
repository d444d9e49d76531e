// The shadow that shows where a drop released now would land.
#include <optional>

#include "GameFixture.h"
#include "actors/LandingMarker.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::test {
namespace {

class LandingMarkerTest : public GameFixture {
  protected:
    void SetUp() override {
        // The street is empty, so no drop can hit anybody and each projectile falls through to the
        // ground line.
        WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": []})");
        Launch();
    }
    actors::LandingMarker& Marker() {
        return *Bird().Object().GetComponentInChildren<actors::LandingMarker>();
    }
    bool ShadowDrawn() {
        const auto* shadow = Marker().Object().GetComponent<engine::SpriteRenderer>();
        // Both have to hold, since an enabled sprite with zero alpha is just as invisible as a
        // disabled one.
        return shadow->Enabled() && shadow->Tint().a > 0.0f;
    }
    // The height at which the marker must lie, taken from the street record so that the tests
    // follow a change to it.
    float Ground() const { return data::RecordLoader::Street().spawnYBase; }
};

TEST_F(LandingMarkerTest, ShownOnlyWhileADropIsPossible) {
    Seconds(1.0);
    EXPECT_FALSE(ShadowDrawn()) << "the demo bird never drops";
    StartLevel();
    Seconds(actors::LandingMarker::FadeSeconds);
    EXPECT_TRUE(ShadowDrawn());
    // Compared exactly: the strength has to stop at 1 after the fade time, not merely come near
    // it.
    EXPECT_EQ(Marker().Strength(), 1.0f);

    Bird().Shoot();
    // The extra 0.05 s keeps the check clear of the very frame in which the fade ends.
    Seconds(actors::LandingMarker::FadeSeconds + 0.05);
    EXPECT_FALSE(ShadowDrawn()) << "gone while the bird reloads";
    // Added to the wait above, this makes the cooldown plus one fade plus 0.05 s since the shot,
    // enough to reload and fade in again.
    Seconds(Bird().birdData.bombCooldown);
    EXPECT_TRUE(ShadowDrawn());

    Game().EndGame(data::FailReason::None);
    Seconds(actors::LandingMarker::FadeSeconds + 0.05);
    EXPECT_FALSE(ShadowDrawn());
}

TEST_F(LandingMarkerTest, ItSitsWhereTheProjectileCrossesTheWalkingLine) {
    StartLevel();
    for (bool boost : {false, true}) {
        SCOPED_TRACE(boost);
        Bird().SetBoost(boost);
        Frames(30);
        // The shot of the first pass may still be reloading when the second begins. The limit of
        // 600 frames keeps a bird that never gets ready from hanging the test.
        for (int i = 0; i < 600 && !Bird().CanShoot(); ++i) Frames(1);
        // Read before the shot, because the marker moves on with the bird while the projectile
        // falls.
        const engine::Vec3 marked = Marker().GetTransform().Position();
        EXPECT_FLOAT_EQ(marked.y, Ground());
        EXPECT_FLOAT_EQ(marked.x, Bird().LandingPoint(Ground()).x);

        Bird().Shoot();
        // The new projectile is the one still falling; follow it past the line.
        actors::BombController* bomb = nullptr;
        for (auto* b : Bombs())
            if (b->IsActive()) bomb = b;
        ASSERT_NE(bomb, nullptr);
        engine::Vec3 before = bomb->GetTransform().Position();
        std::optional<float> crossed;
        for (int i = 0; i < 120 && !crossed; ++i) {
            Frames(1);
            const engine::Vec3 now = bomb->GetTransform().Position();
            // A frame rarely ends exactly on the line, so the crossing is interpolated between two
            // frames. Falling from (2.0, 0.5) to (2.2, -0.5) with the ground at 0 gives 2.0 + 0.2
            // * 0.5 / 1.0 = 2.1.
            if (now.y <= Ground())
                crossed =
                    before.x + (now.x - before.x) * (before.y - Ground()) / (before.y - now.y);
            before = now;
        }
        // Fails clearly if the projectile did not reach the line within 120 frames, before the
        // empty optional would be read.
        ASSERT_TRUE(crossed.has_value());
        // The bird's own speed (boosted or not) moves the marker with it, not the landing.
        EXPECT_NEAR(*crossed, marked.x, 0.01f);
    }
}

}  // namespace
}  // namespace brimble::test
