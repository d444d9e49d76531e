/*
 * Drives a tap hint through engine frames and checks which animation its graphic plays on track 0,
 * when the hint object switches on or off, and that no completion handler is left behind. The
 * fixture builds the hint from a hand and a ring image that one skeletal graphic animates, and
 * starts it switched off. Tests call Show or Hide and then step frames, because the animation
 * changes arrive through completions. The last test uses no controller and advances a graphic by
 * hand to pin down when loops and one-shots complete.
 */
#include <gtest/gtest.h>

#include "engine/UITestScene.h"
#include "scene/ControlNames.h"
#include "ui/widgets/SkeletalGraphic.h"
#include "ui/widgets/TapHintAnimations.h"
#include "ui/widgets/TapHintController.h"

using namespace brimble;
using engine::testing::UIScene;
using ui::TapHintController;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class TapHintTest : public ::testing::Test {
  protected:
    TapHintTest() {
        engine::SceneObject& hint = scene.Box(scene::controls::TapHint, {960, 300}, {200, 200});
        engine::SceneObject& ring = scene.Box("Ring", {100, 100}, {200, 200}, &hint);
        engine::SceneObject& hand = scene.Box("Hand", {100, 100}, {200, 200}, &hint);
        handImage = &hand.AddComponent<engine::Image>("tap_hand");
        auto& ringImage = ring.AddComponent<engine::Image>("tap_ring");
        graphic = &hint.AddComponent<ui::SkeletalGraphic>(
            std::vector<engine::Image*>{handImage, &ringImage}, ui::TapHintAnimations::Build());
        controller = &hint.AddComponent<TapHintController>(graphic);
        // Switched off once everything is attached, so that a test finding the hint active after
        // Show knows that Show did it.
        hint.SetActive(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.engine.Step(kFrame);
    }
    // Frames until track 0 plays `name` (at most `limit`); false when it never does.
    bool RunUntil(std::string_view name, int limit = 240) {
        // The name is checked before each step, so no frame passes if the animation already plays.
        // The default limit of 240 steps is 4 seconds at 60 frames per second, and the check after
        // the loop covers the last step.
        for (int i = 0; i < limit; ++i) {
            if (Playing() == name) return true;
            scene.engine.Step(kFrame);
        }
        return Playing() == name;
    }
    std::string_view Playing() const {
        // Track 0 has no entry until something is played on it; that null becomes an empty name,
        // which the first test compares with "" right after Show.
        const auto* entry = graphic->Current(0);
        return entry ? std::string_view(entry->animation->name) : std::string_view();
    }
    bool Active() const { return controller->Object().ActiveSelf(); }

    UIScene scene;
    engine::Image* handImage;
    ui::SkeletalGraphic* graphic;
    TapHintController* controller;
};

TEST_F(TapHintTest, AppearsOneFrameLaterLoopsIdleAndSwitchesOffAfterItsDisappearance) {
    controller->Show();
    EXPECT_TRUE(Active());
    EXPECT_EQ(Playing(), "") << "the appear animation waits one frame";
    Frames(1);
    EXPECT_EQ(Playing(), TapHintController::AppearAnimationName);
    EXPECT_FALSE(graphic->Current(0)->loop);
    ASSERT_TRUE(RunUntil(TapHintController::IdleAnimationName));
    EXPECT_TRUE(graphic->Current(0)->loop);
    Frames(150);
    EXPECT_EQ(Playing(), TapHintController::IdleAnimationName) << "idle loops until hidden";

    controller->Hide();
    EXPECT_EQ(Playing(), TapHintController::DisappearAnimationName);
    EXPECT_TRUE(Active());
    // 30 frames are half a second, enough for the disappear animation to complete and its handler
    // to run.
    Frames(30);
    EXPECT_FALSE(Active());
    EXPECT_EQ(graphic->Complete().Count(), 0u) << "both handlers unsubscribed";
}

TEST_F(TapHintTest, HiddenDuringItsAppearanceTheHintStillEndsSwitchedOff) {
    controller->Show();
    Frames(2);
    ASSERT_EQ(Playing(), TapHintController::AppearAnimationName);
    controller->Hide();
    EXPECT_EQ(Playing(), TapHintController::DisappearAnimationName);
    Frames(30);
    // The pending appear handler ran at the disappear's completion (and switched to idle)
    // before the disappear handler switched the hint off.
    EXPECT_FALSE(Active());
    EXPECT_EQ(graphic->Complete().Count(), 0u);
    // Switching the object off does not clear the track. The appear handler set idle last, so idle
    // is still the current entry, and the Show below has to replace it.
    EXPECT_EQ(Playing(), TapHintController::IdleAnimationName);

    controller->Show();
    Frames(1);
    EXPECT_EQ(Playing(), TapHintController::AppearAnimationName) << "it can be shown again";
}

TEST_F(TapHintTest, WithoutAValidGraphicItOnlySwitchesOnAndHideLeavesItAsItIs) {
    TapHintController& bare =
        scene.Box("BareHint", {960, 300}, {200, 200}).AddComponent<TapHintController>(nullptr);
    bare.Object().SetActive(false);
    bare.Show();
    Frames(3);
    EXPECT_TRUE(bare.Object().ActiveSelf());
    bare.Hide();
    // One second, twice the time in which a hint with a graphic is gone after Hide.
    Frames(60);
    EXPECT_TRUE(bare.Object().ActiveSelf()) << "nothing can complete, so it stays";
}

TEST_F(TapHintTest, TheAnimationMovesAndFadesTheBones) {
    auto* rect = handImage->Object().GetComponent<engine::UIRect>();
    // Read before Show, while no animation has moved the hand yet.
    const engine::Vec2 rest = rect->AnchoredPosition();
    controller->Show();
    Frames(1);
    EXPECT_NE(rect->AnchoredPosition(), rest) << "the hand slides in";
    EXPECT_LT(handImage->GetColor().a, 0.5f) << "and fades in";
    ASSERT_TRUE(RunUntil(TapHintController::IdleAnimationName));
    Frames(1);
    EXPECT_NEAR(handImage->GetColor().a, 1.0f, 1e-4);
}

TEST(SkeletalGraphicTest, ALoopCompletesEveryPlayThroughAndAOneShotOnceHoldingItsEnd) {
    UIScene scene;
    engine::SceneObject& bone = scene.Box("Bone", {500, 500}, {100, 100});
    auto& image = bone.AddComponent<engine::Image>("tap_ring");
    using Key = ui::SkeletalGraphic::Key;
    // One bone with two keys: scale 1 and alpha 1 at 0 s, scale 2 and alpha 0 at 0.5 s.
    ui::SkeletalGraphic graphic(
        {&image}, {{"pulse", 0.5f, {{0, {Key{0.0f, {}, 1.0f, 1.0f}, Key{0.5f, {}, 2.0f, 0.0f}}}}}});
    int completions = 0;
    graphic.Complete().Add([&](const ui::SkeletalGraphic::TrackEntry&) { ++completions; });

    EXPECT_EQ(graphic.SetAnimation(0, "missing", true), nullptr);
    graphic.SetAnimation(0, "pulse", true);
    // Ten steps of 0.1 s make 1 s, which is two passes of the 0.5 s loop.
    for (int i = 0; i < 10; ++i) graphic.Advance(0.1f);
    EXPECT_EQ(completions, 2);

    completions = 0;
    graphic.SetAnimation(1, "pulse", false);
    // The first handler counts completions on every track, and track 0 still loops, so it is
    // replaced by one that looks at track 1 only.
    graphic.Complete().Clear();
    graphic.Complete().Add([&](const ui::SkeletalGraphic::TrackEntry& e) {
        if (e.trackIndex == 1) ++completions;
    });
    for (int i = 0; i < 20; ++i) graphic.Advance(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(graphic.Current(1)->completed);
    // The last key holds: 100 wide times scale 2 is 200, with alpha 0. Track 0 was never stopped,
    // so on the shared bone it is the held end of track 1 that shows.
    EXPECT_FLOAT_EQ(bone.GetComponent<engine::UIRect>()->SizeDelta().x, 200.0f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
}

}  // namespace
