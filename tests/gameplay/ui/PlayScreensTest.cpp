// The lobby, goal and game screens over the running game.
#include "ScreenFixture.h"
#include "data/PlayerData.h"
#include "scene/ControlNames.h"
#include "ui/widgets/CooldownShade.h"
#include "ui/widgets/SkeletalGraphic.h"
#include "ui/widgets/TapHintController.h"
#include "ui/widgets/TouchButton.h"

namespace brimble::test {
namespace {

using data::Human;
using data::PlayerData;

class PlayScreensTest : public ScreenFixture {
  protected:
    bool HintShown() { return Shown(scene::controls::TapHint); }
    ui::CooldownShade& Shade() {
        return *Object(scene::controls::GameShootCooldown).GetComponent<ui::CooldownShade>();
    }
    // Reads the animation on track 0, or an empty view when nothing plays. The view points into
    // the animation's own name and is meant for comparing on the spot.
    std::string_view HintAnimation() {
        auto* graphic = Object(scene::controls::TapHint).GetComponent<ui::SkeletalGraphic>();
        const auto* entry = graphic->Current(0);
        return entry ? std::string_view(entry->animation->name) : std::string_view();
    }
};

TEST_F(PlayScreensTest, TheLobbyShowsTheBalanceShortAndAMissingOneAsZero) {
    Launch();
    struct Case {
        int coins;
        const char* text;
    };
    // A balance of -1 reads as 0. From a thousand up the number is cut to a short form, so 1500
    // loses its 500.
    for (const Case& c :
         {Case{-1, "0"}, Case{0, "0"}, Case{999, "999"}, Case{1500, "1k"}, Case{1000000, "1m"}}) {
        // The lobby is already open: a frame is enough for the label to follow, with no need to
        // show the screen again.
        PlayerData::SetCoins(c.coins);
        Frames(1);
        EXPECT_EQ(Text(scene::controls::LobbyCoinsText), c.text) << c.coins;
    }
}

TEST_F(PlayScreensTest, TheGoalScreenShowsTheGoalKindOrTheZombieAndTheCount) {
    struct Case {
        const char* level;
        const char* picture;
        const char* text;
    };
    // A hit goal takes its picture from goalType, even with no one of that kind in the level. A
    // zombie goal ignores goalType: the policeman named here must not appear.
    for (const Case& c : {Case{R"({"goal": "hitCount", "goalType": "swat", "goalCount": 3,
                   "people": [{"type": "man1", "standing": 2}]})",
                               "goal_swat", "x3"},
                          Case{R"({"goal": "zombieCount", "goalType": "policeman", "goalCount": 2,
                   "people": [{"type": "man1", "standing": 3}]})",
                               "goal_zombie", "x2"}}) {
        SCOPED_TRACE(c.picture);
        WriteLevel(1, c.level);
        Launch();
        ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
        EXPECT_TRUE(Visible(GameScreen::Goal));
        EXPECT_EQ(Picture(scene::controls::GoalImage), c.picture);
        EXPECT_EQ(Text(scene::controls::GoalText), c.text);
        // The goal card leaves by itself after two seconds; the extra frame covers a change that
        // falls on the edge.
        Seconds(2.0);
        Frames(1);
        EXPECT_TRUE(Visible(GameScreen::Game));
        EXPECT_EQ(Picture(scene::controls::GameGoalImage), c.picture);
        Shutdown();
    }
}

TEST_F(PlayScreensTest, ProgressAndProjectilesFollowThePlayAndTheDropButtonTheCooldown) {
    // Five hits with one man keep the level running through the hit made below.
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5,
                      "people": [{"type": "man1", "standing": 1}]})");
    Launch();
    StartLevel();
    EXPECT_EQ(Text(scene::controls::GameGoalText), "0/5");
    EXPECT_EQ(Text(scene::controls::GameAmmoText), std::to_string(Bird().birdData.bombCount));
    ASSERT_TRUE(CanPress(scene::controls::GameShootButton));

    ASSERT_TRUE(Press(scene::controls::GameShootButton));
    // Checked before a frame is run and again after one: the press itself must shut the button, so
    // that a second tap in the same frame finds it inactive, and the cooldown must then keep it
    // shut.
    EXPECT_FALSE(ButtonNamed(scene::controls::GameShootButton).Interactable())
        << "made inactive at once";
    Frames(1);
    EXPECT_FALSE(ButtonNamed(scene::controls::GameShootButton).Interactable())
        << "the cooldown runs";
    EXPECT_EQ(Text(scene::controls::GameAmmoText), std::to_string(Bird().birdData.bombCount - 1));
    // The wait shows as a shade shrinking over a solid button, not as a see-through one.
    const float cooldown = Bird().birdData.bombCooldown;
    EXPECT_EQ(ButtonNamed(scene::controls::GameShootButton).TargetImage()->StateTint().a, 1.0f);
    EXPECT_TRUE(Shown(scene::controls::GameShootCooldown));
    EXPECT_TRUE(
        Object(scene::controls::GameShootCooldown).GetComponent<engine::Image>()->IsShown());
    // The fraction is the share of the wait still left, near 1 right after the drop. The tolerance
    // allows for the frame that has passed.
    EXPECT_NEAR(Shade().Fraction(), 1.0f, 0.05f);
    // A click that comes while the bird cannot drop changes nothing.
    Seconds(0.5);
    // With a cooldown of 2 seconds, say, half a second leaves 1.5 / 2 = 0.75.
    EXPECT_NEAR(Shade().Fraction(), (cooldown - 0.5f) / cooldown, 0.05f);
    const int left = Bird().BombCount();
    // The click is raised directly on the button, so the refusal has to come from what handles it
    // and not from the button being inactive.
    ButtonNamed(scene::controls::GameShootButton).OnClick().Raise();
    EXPECT_EQ(Bird().BombCount(), left);
    // Half a second has already gone by, so a full cooldown more is sure to end the wait.
    Seconds(cooldown);
    EXPECT_TRUE(ButtonNamed(scene::controls::GameShootButton).Interactable());
    EXPECT_EQ(Shade().Fraction(), 0.0f);
    EXPECT_FALSE(
        Object(scene::controls::GameShootCooldown).GetComponent<engine::Image>()->IsShown());

    DropOn(*CrowdOf(Human::man1).at(0));
    Frames(1);
    EXPECT_EQ(Text(scene::controls::GameGoalText), "1/5");

    // Spends the last drop, so the counter is seen to reach "0".
    Bird().SetBombCount(1);
    DropMiss();
    Frames(1);
    EXPECT_EQ(Text(scene::controls::GameAmmoText), "0");
}

TEST_F(PlayScreensTest, TheFirstDropOfANewPlayerHidesTheTapHint) {
    Launch();
    StartLevel();
    ASSERT_TRUE(HintShown());
    Frames(1);
    EXPECT_EQ(HintAnimation(), ui::TapHintController::AppearAnimationName);
    // A click while the bird cannot drop leaves the hint alone.
    Bird().Enable(false);
    // The bird is disabled and the click raised directly: the hint must go with a drop that
    // happens, not with a tap.
    ButtonNamed(scene::controls::GameShootButton).OnClick().Raise();
    EXPECT_EQ(HintAnimation(), ui::TapHintController::AppearAnimationName);
    Bird().Enable(true);
    Frames(1);

    ASSERT_TRUE(Press(scene::controls::GameShootButton));
    // The hint first plays its way out and is hidden after that, hence the check of the animation
    // now and of visibility half a second later.
    EXPECT_EQ(HintAnimation(), ui::TapHintController::DisappearAnimationName);
    Seconds(0.5);
    EXPECT_FALSE(HintShown());

    // Back from the settings the hint invites again while the first level is not won.
    ASSERT_TRUE(Press(scene::controls::GameSettingsButton));
    ASSERT_TRUE(Press(scene::controls::SettingsCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Game));
    EXPECT_TRUE(HintShown());
}

TEST_F(PlayScreensTest, APlayerPastTheFirstLevelNeverSeesTheTapHint) {
    // Stored before Launch, so the game takes the player to be on the second level from the start.
    store.SetInt("LevelNumber", 2);
    Launch();
    StartLevel();
    EXPECT_FALSE(HintShown());
    // Coming back from the settings is what brings the hint up again on level 1, so that way is
    // tried here as well.
    Press(scene::controls::GameSettingsButton);
    Press(scene::controls::SettingsCloseButton);
    EXPECT_FALSE(HintShown());
}

TEST_F(PlayScreensTest, HoldingBoostSpeedsTheBirdUntilReleasedOrItsScreenGoesAndDropsStillWork) {
    Launch();
    StartLevel();
    auto& boost = *Input().Find<ui::TouchButton>(scene::controls::GameBoostButton);
    // The normal speed is measured before the hold; both releases below must come back to it.
    const float cruising = Bird().CurrentSpeed();
    ASSERT_TRUE(Input().Hold(boost, true));
    Frames(2);
    EXPECT_GT(Bird().CurrentSpeed(), cruising);
    // The drop is pressed while boost is still held, so the two touches must not cancel each
    // other.
    EXPECT_TRUE(Press(scene::controls::GameShootButton)) << "a drop during the boost";
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount - 1);
    Input().Hold(boost, false);
    Frames(2);
    EXPECT_FLOAT_EQ(Bird().CurrentSpeed(), cruising);

    // The settings open over a held boost and the finger is lifted there: the boost has ended.
    ASSERT_TRUE(Input().Hold(boost, true));
    Frames(2);
    ASSERT_GT(Bird().CurrentSpeed(), cruising);
    ASSERT_TRUE(Press(scene::controls::GameSettingsButton)) << "the gear, with another finger";
    // The finger is lifted while the settings cover the button, so the game screen may not hear of
    // it. The boost must have ended when its screen went, or the bird would still be fast after
    // the settings close.
    Input().Hold(boost, false);
    ASSERT_TRUE(Press(scene::controls::SettingsCloseButton));
    ASSERT_TRUE(Visible(GameScreen::Game));
    Frames(2);
    EXPECT_FLOAT_EQ(Bird().CurrentSpeed(), cruising);
}

TEST_F(PlayScreensTest, TurnFlipsTheBirdAndTheSettingsLeaveTheLevelRunning) {
    Launch();
    StartLevel();
    const int direction = Bird().Direction();
    ASSERT_TRUE(Press(scene::controls::GameTurnButton));
    // A turn flips the sign of the direction, so 1 becomes -1 and back.
    EXPECT_EQ(Bird().Direction(), -direction);

    ASSERT_TRUE(Press(scene::controls::GameSettingsButton));
    EXPECT_TRUE(Visible(GameScreen::Settings));
    // The place and the level time are noted with the settings already open, so the change after
    // half a second belongs to the time spent there.
    const float x = scene.birdSpawnRoot->LocalPosition().x;
    const float time = Game().LevelTime();
    Seconds(0.5);
    EXPECT_NE(scene.birdSpawnRoot->LocalPosition().x, x) << "the bird flies on";
    EXPECT_GT(Game().LevelTime(), time);
    EXPECT_FALSE(Game().IsPaused());
}

}  // namespace
}  // namespace brimble::test
