// A new player's first run, button by button: the free coins, level 1 won with the drop
// button, the double reward, Next into level 2.
#include "PlayerFixture.h"
#include "data/ConfigProvider.h"
#include "data/PlayerData.h"
#include "scene/ControlNames.h"
#include "ui/screens/WinCelebration.h"

namespace brimble::test {
namespace {

using data::PlayerData;

class FirstLevelsTest : public PlayerFixture {};

// Launch returns before the settings have been applied, so the first checks see the state in
// between. The second that follows is enough for them to arrive and bring the balance to 100.
TEST_F(FirstLevelsTest, AFirstStartShowsNoCoinsUntilTheRemoteSettingsGiveTheFreeOnes) {
    Launch();
    ASSERT_TRUE(Visible(GameScreen::Lobby));
    // A balance of -1 stands for coins not given yet. The label must not show the raw number, so
    // it reads 0 here.
    EXPECT_EQ(PlayerData::Coins(), -1);
    EXPECT_EQ(Text(scene::controls::LobbyCoinsText), "0");
    Seconds(1.0);
    EXPECT_EQ(PlayerData::Coins(), 100);
    EXPECT_EQ(Text(scene::controls::LobbyCoinsText), "100");
}

TEST_F(FirstLevelsTest, LevelOneIsWonWithTheDropButtonDoubledOnceAndNextStartsLevelTwo) {
    Launch();
    // The free coins have to be in before the level is played, because the sums below start from
    // 100.
    Seconds(1.0);
    ASSERT_EQ(PlayerData::Coins(), 100);

    PlayFromLobby();
    // PlayToEnd leaves its loop once the game screen is gone or paused, so the hit count is final
    // here and must equal the goal exactly.
    EXPECT_EQ(Game().HitCount(), Game().CurrentLevel().goalCount);
    AwaitScreen(GameScreen::Win);
    Seconds(ui::WinCelebration::Seconds);  // the reward counts up to what was won
    // Read once, before the doubling, so that later checks are multiples of the single reward.
    // With a reward of 30 the balance goes from 100 to 130 with the win and to 160 after the
    // video.
    const int reward = Game().Reward();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 1 Complete!");
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(reward));
    EXPECT_EQ(PlayerData::Coins(), 100 + reward);
    EXPECT_EQ(Stored("Coins"), 100 + reward) << "the win is saved at once";
    EXPECT_EQ(Stored("LevelNumber"), 2);

    ASSERT_TRUE(Press(scene::controls::WinDoubleRewardButton));
    EXPECT_FALSE(CanPress(scene::controls::WinNextButton)) << "every action waits for the video";
    WaitForAdvert();
    EXPECT_EQ(PlayerData::Coins(), 100 + 2 * reward);
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(2 * reward));
    EXPECT_EQ(Text(scene::controls::WinCoinsText), data::Utils::FormatNumber(100 + 2 * reward));
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
    EXPECT_EQ(Stored("Coins"), 100 + 2 * reward);

    // A trip to the shop and back credits nothing more.
    ASSERT_TRUE(Press(scene::controls::WinShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    ASSERT_TRUE(Visible(GameScreen::Win));
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
    EXPECT_EQ(PlayerData::Coins(), 100 + 2 * reward);

    ASSERT_TRUE(Press(scene::controls::WinNextButton));
    ASSERT_TRUE(Visible(GameScreen::Goal));
    // The level is loaded separately from the configuration, so the goal screen and the counter
    // are compared with the level's own data and not with what the game holds.
    const auto level2 = data::ConfigProvider::LoadLevel(2);
    ASSERT_TRUE(level2.has_value());
    EXPECT_EQ(Text(scene::controls::GoalText), "x" + std::to_string(level2->goalCount));
    EXPECT_EQ(Picture(scene::controls::GoalImage),
              "goal_" + std::string(data::ToString(level2->goalType)));
    AwaitScreen(GameScreen::Game);
    EXPECT_EQ(Text(scene::controls::GameGoalText), "0/" + std::to_string(level2->goalCount));
    EXPECT_FALSE(Shown(scene::controls::TapHint)) << "a player who won level 1 needs no hint";
    EXPECT_EQ(PlayerData::Coins(), 100 + 2 * reward) << "exactly twice the reward, never more";
}

TEST_F(FirstLevelsTest, ClosingTheWinScreenLeadsToTheLobbyOverTheNextLevelsDemo) {
    Launch();
    PlayFromLobby();
    AwaitScreen(GameScreen::Win);
    ASSERT_TRUE(Press(scene::controls::WinCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    // Behind the lobby the game runs as a demo, and pressing start from there must still find the
    // player at level 2.
    EXPECT_EQ(Game().GameMode(), GameMode::Demo);
    ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
    EXPECT_EQ(PlayerData::LevelNumber(), 2);
}

}  // namespace
}  // namespace brimble::test
