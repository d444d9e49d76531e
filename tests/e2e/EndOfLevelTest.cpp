// The ends of levels through the buttons: a SWAT loss and its continue, the rate prompt, a
// win kept when the game closes before its screen.
#include "PlayerFixture.h"
#include "data/PlayerData.h"
#include "scene/ControlNames.h"

namespace brimble::test {
namespace {

using data::Human;
using data::PlayerData;

// One drop wins it.
constexpr const char* kQuickLevel = R"({"goal": "hitCount", "goalType": "man1",
    "goalCount": 1, "people": [{"type": "man1", "standing": 1}]})";

class EndOfLevelTest : public PlayerFixture {};

TEST_F(EndOfLevelTest, HittingTheSwatShowsOnlyItsNoticeAndAContinueKeepsTheProjectiles) {
    // The goal of 5 keeps the single man1 hit from winning, so the level is still open when the
    // swat is struck.
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5,
        "people": [{"type": "swat", "standing": 1}, {"type": "man1", "standing": 1}]})");
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
    AwaitScreen(GameScreen::Game);
    ASSERT_TRUE(DropOnGoal());
    ASSERT_EQ(Game().HitCount(), 1);
    ASSERT_TRUE(DropThroughButton(
        [](const actors::HumanController& h) { return h.Type() == Human::swat; }));
    // Taken before the lose screen and the continue, so the comparison below would reveal a
    // refill.
    const int left = Bird().BombCount();
    AwaitScreen(GameScreen::Lose);
    EXPECT_EQ(Text(scene::controls::LoseTitleText), "Level 1 Failed");
    EXPECT_TRUE(Shown(scene::controls::LoseSwatNotice));
    EXPECT_FALSE(Shown(scene::controls::LoseOutOfAmmoNotice));

    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    WaitForAdvert();
    ASSERT_TRUE(Visible(GameScreen::Game));
    EXPECT_EQ(Bird().BombCount(), left) << "after a SWAT nothing is refilled";
    EXPECT_EQ(Text(scene::controls::GameAmmoText), std::to_string(left));
    EXPECT_EQ(Game().HitCount(), 1) << "the level goes on where it stopped";
    EXPECT_TRUE(DropOnGoal()) << "and the drop button works again";
    EXPECT_EQ(Game().HitCount(), 2);
}

TEST_F(EndOfLevelTest, RunningOutShowsOnlyItsNoticeAndAContinueRefills) {
    // Fifty hits are out of reach, so the level ends with the projectiles spent and not with a
    // win.
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 50,
        "people": [{"type": "man1", "standing": 1}]})");
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
    AwaitScreen(GameScreen::Game);
    PlayToEnd();
    AwaitScreen(GameScreen::Lose);
    EXPECT_FALSE(Shown(scene::controls::LoseSwatNotice));
    EXPECT_TRUE(Shown(scene::controls::LoseOutOfAmmoNotice));
    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    WaitForAdvert();
    ASSERT_TRUE(Visible(GameScreen::Game));
    // Full means the count in the flying bird's own record, so the check holds whichever bird is
    // chosen.
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount);
}

TEST_F(EndOfLevelTest, TheRatePromptFollowsTheWinOfLevelFiveButNotOfLevelTen) {
    WriteLevel(5, kQuickLevel);
    WriteLevel(10, kQuickLevel);
    // The stored progress is set before Launch so that the lobby starts level 5 directly.
    store.SetInt("LevelNumber", 5);
    Launch();
    PlayFromLobby();
    AwaitScreen(GameScreen::Rate);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 6) << "the win is credited before the prompt";
    // Closing the prompt counts as postponing and leads on to the win screen.
    ASSERT_TRUE(Press(scene::controls::RateCloseButton));
    ASSERT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 5 Complete!");
    EXPECT_EQ(PlayerData::RateUsResult(), data::RateUsResult::Postponed);
    // The first game has to be shut down before the store is changed, so that the second Launch
    // starts from level 10.
    Shutdown();

    store.SetInt("LevelNumber", 10);
    Launch();
    PlayFromLobby();
    AwaitScreen(GameScreen::Win);
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 10 Complete!");
    // Had the prompt come between, the previous screen would be Rate.
    EXPECT_EQ(Screens().PreviousScreen(), GameScreen::Game) << "no rate prompt on the way";
}

// Closed on the rate prompt, or in the second before the win screen: the win was credited and
// saved the moment it was decided, so a relaunch has it, once.
TEST_F(EndOfLevelTest, AWinSurvivesClosingTheGameBeforeItsScreenAndIsPaidOnce) {
    // Level 5 is closed on the rate prompt, level 7 before any end screen appears.
    for (const int level : {5, 7}) {
        SCOPED_TRACE(level);
        WriteLevel(level, kQuickLevel);
        store.SetInt("LevelNumber", level);
        store.SetInt("Coins", 300);
        Launch();
        PlayFromLobby();
        // Paused with no win screen yet is the gap under test: the win is decided but the player
        // has not been shown it.
        ASSERT_TRUE(Game().IsPaused());
        ASSERT_FALSE(Visible(GameScreen::Win));
        const int reward = Game().Reward();
        // With a reward of zero the coin checks below would pass even if nothing were paid.
        ASSERT_GT(reward, 0);
        EXPECT_EQ(Stored("LevelNumber"), level + 1) << "saved at once: a kill loses nothing";
        EXPECT_EQ(Stored("Coins"), 300 + reward);
        if (level == 5) AwaitScreen(GameScreen::Rate);
        Shutdown();

        Launch();
        EXPECT_EQ(PlayerData::MaxLevelNumber(), level + 1);
        // A second payment at launch would show here: with a reward of 40 the balance must be 340,
        // not 380.
        EXPECT_EQ(PlayerData::Coins(), 300 + reward);
        EXPECT_TRUE(Visible(GameScreen::Lobby));
        Shutdown();
    }
}

}  // namespace
}  // namespace brimble::test
