// The bird's flight, turning points, cooldown, stock, boost, drop point and what a drop does.
#include "GameFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::test {
namespace {

// Drives a live bird over a street without people and checks it against its data record, the
// street record and the physics gravity. Each test begins in the demo flight that Launch leaves
// running; the tests that really drop first call StartLevel, because a drop is refused until play
// begins. The bird's place in the street belongs to the spawn root, so tests move and measure that
// root, while direction, boost and stock are set on the bird itself. Time advances by physics
// steps, which lets distances and cooldowns be stated in whole steps.
class BirdControllerTest : public GameFixture {
  protected:
    void SetUp() override {
        WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": []})");
        Launch();
    }
    // Moves the root along the street and keeps y and z, so the flight height stays as the scene
    // set it.
    void PutRootAt(float x) {
        const engine::Vec3 p = scene.birdSpawnRoot->LocalPosition();
        scene.birdSpawnRoot->SetLocalPosition({x, p.y, p.z});
    }
    float RootX() const { return scene.birdSpawnRoot->LocalPosition().x; }
    float Length() const { return data::RecordLoader::Street().length; }
};

TEST_F(BirdControllerTest, TurnsAtHalfAVisibleWidthFromEitherEndWithoutClamping) {
    // Starts 0.01 beyond the right line, so a single step must turn the bird. The root is still
    // past the line afterwards, which a clamp would have undone.
    PutRootAt(Length() - W() / 2.0f + 0.01f);
    Bird().SetDirection(1);
    FixedSteps(1);
    EXPECT_EQ(Bird().Direction(), -1);
    EXPECT_GT(RootX(), Length() - W() / 2.0f);  // passed the line by one step

    // The root stands exactly on the left line, and one step to the left takes it below W() / 2 as
    // the bird turns.
    PutRootAt(W() / 2.0f);
    Bird().SetDirection(-1);
    FixedSteps(1);
    EXPECT_EQ(Bird().Direction(), 1);
    EXPECT_LT(RootX(), W() / 2.0f);

    // Back and forth for good, always inside the street.
    for (int i = 0; i < 2000; ++i) {
        // 2000 steps of 0.02 s are 40 s of flight. The 0.1 margins leave room for the overshoot at
        // each end.
        FixedSteps(1);
        ASSERT_GT(RootX(), W() / 2.0f - 0.1f);
        ASSERT_LT(RootX(), Length() - W() / 2.0f + 0.1f);
    }
}

TEST_F(BirdControllerTest, ADropWaitsForTheCooldownAndTheStock) {
    StartLevel();
    Bird().SetBombCount(2);
    Bird().Shoot();
    EXPECT_EQ(Bird().BombCount(), 1);
    EXPECT_FALSE(Bird().CanShoot());
    // Rounded up to whole steps. A cooldown of 0.51 s, for instance, is 25.5 steps and gives 26:
    // still refused after 25, allowed after 27.
    const int steps =
        int(std::ceil(Bird().birdData.bombCooldown / engine::Engine::kFixedDeltaTime));
    FixedSteps(steps - 1);
    EXPECT_FALSE(Bird().CanShoot());
    // A refused drop must not cost stock, so the count stays at 1.
    Bird().Shoot();
    EXPECT_EQ(Bird().BombCount(), 1);
    FixedSteps(2);
    EXPECT_TRUE(Bird().CanShoot());
    Bird().Shoot();
    EXPECT_EQ(Bird().BombCount(), 0);
    // Outlasts the second cooldown, so waiting longer does not make a bird with a count of 0
    // ready.
    FixedSteps(steps + 2);
    EXPECT_FALSE(Bird().CanShoot());
    Bird().Shoot();
    EXPECT_EQ(Bird().BombCount(), 0);

    Bird().Enable(true);  // the empty street let both miss, which ended the level
    Bird().Reload(true);  // unlimited: the count goes below 0
    Bird().SetBombCount(0);
    Bird().Shoot();
    EXPECT_EQ(Bird().BombCount(), -1);
}

TEST_F(BirdControllerTest, BoostSpeedsTheFlightAndTheWingsUntilReleasedOrReenabled) {
    auto& animator = *Bird().Object().GetComponent<engine::Animator>();
    const data::BirdData& record = Bird().birdData;
    Bird().SetBoost(true);
    EXPECT_FLOAT_EQ(Bird().CurrentSpeed(), record.speed * record.boost);
    EXPECT_FLOAT_EQ(animator.Speed(), record.boost);
    const float before = RootX();
    FixedSteps(1);
    // The bird still flies right, so the difference is positive: one physics step of 0.02 s at the
    // boosted speed.
    EXPECT_NEAR(RootX() - before, record.speed * record.boost * 0.02f, 1e-4f);
    Bird().SetBoost(false);
    EXPECT_FLOAT_EQ(Bird().CurrentSpeed(), record.speed);
    EXPECT_FLOAT_EQ(animator.Speed(), 1.0f);
    // Boosted again without a release, so Enable alone has to bring the speed back.
    Bird().SetBoost(true);
    Bird().Enable(true);
    EXPECT_FLOAT_EQ(Bird().CurrentSpeed(), record.speed);
}

TEST_F(BirdControllerTest, TurningMirrorsThePictureAndTheDropPoint) {
    const auto* picture = Bird().Object().GetComponent<engine::SpriteRenderer>();
    // The anchor's own x is the reference for both directions: direction -1 uses it as it is with
    // the unflipped picture, direction 1 negates it and flips the picture.
    const float anchorX = Bird().GetTransform().Find("BombAnchor")->LocalPosition().x;
    Bird().SetDirection(-1);
    EXPECT_FLOAT_EQ(Bird().BombOrigin().x, anchorX);
    EXPECT_FALSE(picture->FlipX());
    Bird().TurnAround();
    EXPECT_FLOAT_EQ(Bird().BombOrigin().x, -anchorX);
    EXPECT_TRUE(picture->FlipX());
}

TEST_F(BirdControllerTest, AProjectileLeavesAtAFixedVelocityWithASoundAndAllowedVibration) {
    StartLevel();
    // The boost is on so that the velocity check below also shows that flight speed does not enter
    // the throw.
    Bird().SetBoost(true);
    data::PlayerData::SetHapticsEnabled(true);
    Bird().Shoot();
    ASSERT_EQ(Bombs().size(), 1u);
    engine::SceneObject& bomb = Bombs()[0]->Object();
    EXPECT_EQ(bomb.GetComponent<engine::Rigidbody2D>()->Velocity(), (engine::Vec2{1.0f, -20.0f}));
    // No frame has run since Shoot, so neither the projectile nor the bird has moved yet.
    EXPECT_EQ(bomb.GetTransform().Position(),
              Bird().GetTransform().Position() + Bird().BombOrigin());
    ASSERT_EQ(device.Vibrations().size(), 1u);
    EXPECT_EQ(device.Vibrations()[0].milliseconds, 25);
    EXPECT_EQ(device.Vibrations()[0].amplitude, 128);
    // Any one of the three sounds may be chosen, so their counts are added up.
    EXPECT_EQ(audio.CountOf("shot_0") + audio.CountOf("shot_1") + audio.CountOf("shot_2"), 1);

    // Silent and still: the drop happens all the same, and no sound is even chosen.
    data::PlayerData::SetHapticsEnabled(false);
    data::PlayerData::SetSoundEnabled(false);
    // 100 steps are 2 s, enough for the cooldown to end and the first projectile to disappear.
    FixedSteps(100);
    Bird().SetDirection(-1);
    const auto draws = engine::Random::DrawCount();
    Bird().Shoot();
    EXPECT_EQ(engine::Random::DrawCount(), draws);
    ASSERT_EQ(Bombs().size(), 1u);  // the first has gone
    EXPECT_EQ(Bombs()[0]->Object().GetComponent<engine::Rigidbody2D>()->Velocity(),
              (engine::Vec2{-1.0f, -20.0f}));
    EXPECT_EQ(device.Vibrations().size(), 1u);
    EXPECT_EQ(audio.CountOf("shot_0") + audio.CountOf("shot_1") + audio.CountOf("shot_2"), 1);
}

TEST_F(BirdControllerTest, TheTargetLineFallsUnderTheWorldsGravityAheadOfTheBird) {
    const auto* line =
        Bird().GetTransform().Find("TargetLine")->Object().GetComponent<engine::LineRenderer>();
    auto& physics = Engine().GetSystem<engine::PhysicsWorld>();
    // Redraws the line for the present direction, boost and gravity and copies its points, so
    // earlier paths survive later redraws.
    auto path = [&] {
        Bird().DrawTargetLine();
        std::vector<engine::Vec3> points;
        for (int i = 0; i < line->PositionCount(); ++i) points.push_back(line->GetPosition(i));
        return points;
    };
    const float dt = actors::BirdController::TargetLineStep;

    Bird().SetDirection(1);
    const std::vector<engine::Vec3> right = path();
    ASSERT_EQ(right.size(), 20u);
    EXPECT_EQ(right[0], Bird().BombOrigin()) << "it starts at the drop point";
    // Thrown, then falling: even steps forward, each step down longer by g dt^2.
    const float g = physics.Gravity().y;
    // Starts at 2 because a change between steps needs three points. Falling from rest gives
    // heights of 0, 0.5 and 2 times g dt^2, so steps of 0.5 and 1.5, which differ by one g dt^2. A
    // starting speed adds the same amount to each step and cancels out.
    for (std::size_t i = 2; i < right.size(); ++i) {
        EXPECT_NEAR(right[i].x - right[i - 1].x, right[1].x - right[0].x, 1e-4f) << i;
        EXPECT_NEAR((right[i].y - right[i - 1].y) - (right[i - 1].y - right[i - 2].y), g * dt * dt,
                    1e-4f)
            << i;
    }
    EXPECT_GT(right[1].x, right[0].x) << "ahead of a bird flying right";

    Bird().SetDirection(-1);
    const std::vector<engine::Vec3> left = path();
    for (std::size_t i = 0; i < right.size(); ++i) {
        EXPECT_NEAR(left[i].x, -right[i].x, 1e-4f) << "flying left mirrors it, " << i;
        EXPECT_NEAR(left[i].y, right[i].y, 1e-4f) << i;
    }

    Bird().SetDirection(1);
    Bird().SetBoost(true);
    EXPECT_GT(path().back().x - right[0].x, right.back().x - right[0].x)
        << "a boost throws further";
    // Off again, so the next path differs from `right` in gravity alone.
    Bird().SetBoost(false);

    // The world's gravity, whatever it is: twice as strong, twice the bend.
    physics.SetGravity(physics.Gravity() * 2.0f);
    const std::vector<engine::Vec3> heavy = path();
    const float bend = (right[2].y - right[1].y) - (right[1].y - right[0].y);
    EXPECT_NEAR((heavy[2].y - heavy[1].y) - (heavy[1].y - heavy[0].y), 2.0f * bend, 1e-4f);
    EXPECT_EQ(heavy.back().x, right.back().x);
}

}  // namespace
}  // namespace brimble::test
