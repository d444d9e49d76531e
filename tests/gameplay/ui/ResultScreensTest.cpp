// The win and lose screens: credits, level advance and replay draws, the rewarded videos.
#include <fstream>
#include <limits>

#include "ScreenFixture.h"
#include "data/PlayerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "scene/ControlNames.h"
#include "ui/fx/SoundManager.h"
#include "ui/screens/WinCelebration.h"
#include "ui/screens/WinStars.h"

namespace brimble::test {
namespace {

using data::Human;
using data::PlayerData;

// A level won by one drop on a standing man: a reward of 5.
constexpr const char* kOneHitLevel = R"({"goal": "hitCount", "goalType": "man1",
    "goalCount": 1, "people": [{"type": "man1", "standing": 1}]})";
// The level JSON names no payment, so this number has to match what the game pays for that one
// hit. The balance checks build on it: 200 + 5 = 205 after the win, 200 + 10 = 210 once doubled.
constexpr int kOneHitReward = 5;

// Adds wins by a real drop, which earn a reward on the way, and searches of the metrics log. The
// fixture's WinLevel instead ends the game directly with FailReason::None.
class ResultScreensTest : public ScreenFixture {
  protected:
    /// Won, and the win screen's celebration over.
    void PlayToWin() {
        // FinishLevel starts the level before it calls this lambda, so the man is looked up only
        // once there is a crowd. It then waits the second and the frame after which the win screen
        // shows.
        FinishLevel([this] { DropOn(*CrowdOf(Human::man1).at(0)); });
        // A fatal assertion leaves only the function it stands in: if the win screen is missing,
        // the wait below is skipped but the calling test goes on.
        ASSERT_TRUE(Visible(GameScreen::Win));
        // The reward text starts at "0" and counts up, so a test that reads the final amount has
        // to let the whole celebration pass first.
        Seconds(ui::WinCelebration::Seconds);
    }
    /// Level 7 won by one drop, with 200 coins before.
    void WinLevelSevenWith200Coins() {
        // Stored numbers and the level file are put in place before Launch, so that the game comes
        // up on level 7 with the 200 coins.
        store.SetInt("LevelNumber", 7);
        store.SetInt("Coins", 200);
        WriteLevel(7, kOneHitLevel);
        Launch();
        PlayToWin();
    }
    std::string Metrics() { return Outbox("metrics.jsonl"); }
    // A plain substring search: the text has to match the log character for character, including
    // key order and the absence of spaces.
    bool Reported(const std::string& text) { return Metrics().find(text) != std::string::npos; }
    /// The metrics report of a rewarded video's outcome (level -1: any).
    bool AdReported(const std::string& source, const std::string& result, int level = -1) {
        // The result has to follow the placement directly. For "double_reward" and "watched" the
        // head ends in {"placement":"double_reward","result":"watched". The level is looked for
        // separately, so other fields may stand between.
        const std::string head = R"("name":"video_ads_watch","params":{"placement":")" + source +
                                 R"(","result":")" + result + R"(")";
        // Metrics returns by value. Binding the result to a const reference keeps that one copy
        // alive for the whole loop, so every position found refers to the same text.
        const std::string& all = Metrics();
        // A report with the right head may carry the wrong level, so the search goes on one
        // character past the last match; starting at the match itself would find it again for
        // ever.
        for (std::size_t at = all.find(head); at != std::string::npos;
             at = all.find(head, at + 1)) {
            // Cuts the text at the end of the line, so that the level of a later event cannot
            // count for this one. Without a closing newline the length becomes huge and substr
            // stops at the end of the text.
            const std::string line = all.substr(at, all.find('\n', at) - at);
            // The closing brace is part of the search: level 8 looks for "level":8} and so does
            // not match 80. This needs the level to be the last entry of its object.
            if (level < 0 ||
                line.find(R"("level":)" + std::to_string(level) + "}") != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(ResultScreensTest, AWinNamesTheLevelCreditsTheRewardSavesAndNextStartsTheFollowingOne) {
    WinLevelSevenWith200Coins();
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 7 Complete!");
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kOneHitReward));
    EXPECT_EQ(PlayerData::Coins(), 200 + kOneHitReward);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 8);
    // Stored reads the store and not PlayerData, so this holds only if the win itself wrote the
    // new balance out, before any button was pressed.
    EXPECT_EQ(Stored("Coins"), 200 + kOneHitReward) << "saved with the credit";
    EXPECT_EQ(Stored("LevelNumber"), 8);
    Frames(1);
    EXPECT_EQ(Text(scene::controls::WinCoinsText), std::to_string(200 + kOneHitReward));

    ASSERT_TRUE(Press(scene::controls::WinNextButton));
    // Pressing Next locks Close as well, so that one win screen cannot be left by two ways.
    EXPECT_FALSE(ButtonNamed(scene::controls::WinCloseButton).Interactable());
    EXPECT_TRUE(Visible(GameScreen::Goal));
    // The start of level 8 is already reported while its goal card is up.
    EXPECT_TRUE(Reported(R"("name":"level_started","params":{"level":8})"));
}

// The win's first frame is not its last: the stars pop in with rising chimes, the reward counts
// up to what was won, coins fly and confetti falls; and all the while the buttons work.
TEST_F(ResultScreensTest, TheWinCelebratesWhileItsButtonsWork) {
    store.SetInt("LevelNumber", 7);
    WriteLevel(7, kOneHitLevel);
    Launch();
    // Calls FinishLevel and not PlayToWin, which would wait until the celebration is over and miss
    // the start that is checked here.
    FinishLevel([this] { DropOn(*CrowdOf(Human::man1).at(0)); });
    ASSERT_TRUE(Visible(GameScreen::Win));
    const auto starSize = [this](int i) {
        return Object(scene::controls::WinStar(i)).GetComponent<engine::UIRect>()->SizeDelta();
    };
    // Asks whether the image itself is enabled. Shown asks something else: whether the object and
    // its parents are active.
    const auto drawn = [this](const char* name) {
        return Object(name).GetComponent<engine::Image>()->Enabled();
    };
    const engine::Vec2 restingStar = {110, 110};
    EXPECT_EQ(Text(scene::controls::WinRewardText), "0");
    EXPECT_LT(starSize(0).x, restingStar.x);
    for (const char* name : {scene::controls::WinNextButton, scene::controls::WinCloseButton,
                             scene::controls::WinShopButton})
        EXPECT_TRUE(CanPress(name)) << name;
    // Forgets the sounds of the launch and the level, so that the chimes and ticks counted below
    // come from the win screen.
    audio.Clear();

    Seconds(1.0);
    EXPECT_TRUE(drawn("WinFlyingCoin5") && drawn("WinConfetti0")) << "still moving";
    // A whole celebration length on top of the second already spent, so everything that moves has
    // had time to come to rest.
    Seconds(ui::WinCelebration::Seconds);
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kOneHitReward));
    EXPECT_EQ(starSize(0), restingStar);
    EXPECT_FALSE(drawn("WinConfetti0"));
    EXPECT_FALSE(drawn("WinFlyingCoin0"));
    std::vector<std::string> chimes;
    int ticks = 0;
    for (const auto& played : audio.History()) {
        if (played.clipId.starts_with("star_")) chimes.push_back(played.clipId);
        // The comparison adds 1 for a tick and 0 for any other clip.
        ticks += played.clipId == "tick";
    }
    // How many stars the play earned is asked of the screen, not fixed here. The chimes must then
    // be the first that many of the rising row: two stars mean star_0 and star_1, in that order.
    const int earned = Object("WinPanel").GetComponent<ui::WinStars>()->Shown();
    const std::vector<std::string> rising = {"star_0", "star_1", "star_2"};
    EXPECT_EQ(chimes, std::vector<std::string>(rising.begin(), rising.begin() + earned));
    EXPECT_GT(ticks, 0);

    // Back from the shop it stands still: nothing pops or counts again.
    ASSERT_TRUE(Press(scene::controls::WinShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kOneHitReward));
    EXPECT_EQ(starSize(0), restingStar);
}

// The lobby has its own tune and play another; an advert silences the music while it plays.
TEST_F(ResultScreensTest, TheMusicFollowsTheScreensAndHushesForTheAdvert) {
    store.SetInt("LevelNumber", 7);
    WriteLevel(7, kOneHitLevel);
    Launch();
    EXPECT_EQ(audio.CountOf("menu_theme"), 1);
    EXPECT_EQ(audio.CountOf("main_theme"), 0);
    PlayToWin();
    EXPECT_EQ(audio.CountOf("main_theme"), 1) << "from the goal card on";
    std::vector<engine::AudioSource*> sources;
    scene.soundManager->Object().GetComponentsInChildren(sources);
    // The music is the second source found under the sound manager, so this index depends on the
    // order in which the sources are found there.
    const engine::AudioSource& music = *sources.at(1);
    const float volume = music.Volume();
    // With a volume of zero to begin with, the check for silence during the advert would pass
    // without proving anything.
    ASSERT_GT(volume, 0.0f);

    ASSERT_TRUE(Press(scene::controls::WinDoubleRewardButton));
    Frames(1);
    EXPECT_EQ(music.Volume(), 0.0f);
    EXPECT_TRUE(music.IsPlaying()) << "silenced, not stopped";
    WaitForAdvert();
    // After the advert the music is given the ducking time and then the time of its rise before it
    // must be back at the volume noted above.
    Seconds(ui::SoundManager::DuckSeconds + ui::SoundManager::DuckRiseSeconds);
    EXPECT_FLOAT_EQ(music.Volume(), volume);

    ASSERT_TRUE(Press(scene::controls::WinCloseButton));
    // One start at launch and one on the return from the win screen make two.
    EXPECT_EQ(audio.CountOf("menu_theme"), 2) << "back in the lobby";
}

// Paid when the level was won, whichever screen the win screen is shown from and how often.
TEST_F(ResultScreensTest, ShowingTheWinScreenAgainPaysNothing) {
    WinLevelSevenWith200Coins();
    // Win is in the list too, which covers showing the screen while it is already up. The level
    // number must stay at 8 through all three rounds, as well as the coins at 205.
    for (GameScreen from : {GameScreen::Win, GameScreen::Settings, GameScreen::Rate}) {
        SCOPED_TRACE(int(from));
        Screens().Show(from);
        Screens().Show(GameScreen::Win);
        EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 7 Complete!");
        EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kOneHitReward));
        EXPECT_EQ(PlayerData::Coins(), 200 + kOneHitReward);
        EXPECT_EQ(PlayerData::MaxLevelNumber(), 8);
        EXPECT_EQ(Stored("LevelNumber"), 8);
    }
}

TEST_F(ResultScreensTest, TheDoubleRewardVideoCreditsOnceMoreAndOnlyOnce) {
    WinLevelSevenWith200Coins();
    ASSERT_TRUE(Shown(scene::controls::WinDoubleRewardButton));
    ASSERT_TRUE(Press(scene::controls::WinDoubleRewardButton));
    // While the video is on, Next is locked, so the player cannot leave the screen before the
    // outcome is known.
    EXPECT_FALSE(ButtonNamed(scene::controls::WinNextButton).Interactable());
    WaitForAdvert();
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(2 * kOneHitReward));
    // The video adds the reward a second time and not its double: 200 + 5 + 5 = 210, while the
    // reward text goes from 5 to 10.
    EXPECT_EQ(PlayerData::Coins(), 200 + 2 * kOneHitReward);
    EXPECT_EQ(Text(scene::controls::WinCoinsText), std::to_string(200 + 2 * kOneHitReward));
    EXPECT_EQ(Stored("Coins"), 200 + 2 * kOneHitReward) << "saved with the second credit";
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
    EXPECT_TRUE(ButtonNamed(scene::controls::WinNextButton).Interactable());
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), 1);
    EXPECT_TRUE(AdReported("double_reward", "watched", 8)) << "the level that comes next";

    // Away to the shop and back: nothing more is credited, nor offered.
    ASSERT_TRUE(Press(scene::controls::WinShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 7 Complete!");
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(2 * kOneHitReward));
    EXPECT_EQ(PlayerData::Coins(), 200 + 2 * kOneHitReward);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 8);
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
}

// A stored balance or count near the top of the int range, and a pedestrian paying the most
// an int holds: every sum stops at the top instead of wrapping to a negative balance.
TEST_F(ResultScreensTest, CoinsRewardsAndVideoCountsStopAtTheTopOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the game is launched.
    std::ofstream(ContentDir() / "Config" / "Humans" / "woman1.json")
        << R"({"type": "woman1", "gender": "woman", "walkSpeed": 1, "coinsPerHit": )" << kMax
        << "}";
    // The goal counts man1 only, so hits on woman1 can raise the reward without ending the level.
    WriteLevel(7, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 1,
        "people": [{"type": "man1", "standing": 1}, {"type": "woman1", "standing": 1}]})");
    store.SetInt("LevelNumber", 7);
    // This is 47 below the top of the range, 2147483647, so adding the reward of this level must
    // stop there.
    store.SetInt("Coins", 2147483600);
    store.SetInt("RewardedAdsWatched", kMax);
    Launch();
    StartLevel();
    DropOn(*CrowdOf(Human::woman1).at(0));
    // The first hit already pays kMax; the second would take the sum past the range, and the
    // reward has to stay where it is.
    DropOn(*CrowdOf(Human::woman1).at(0));
    EXPECT_EQ(Game().Reward(), kMax) << "the reward of the level";
    // Meets the goal and ends the level with the reward already full, so crediting it has to cope
    // with kMax on top of 2147483600.
    DropOn(*CrowdOf(Human::man1).at(0));
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(PlayerData::Coins(), kMax);
    EXPECT_EQ(Stored("Coins"), kMax);

    ASSERT_TRUE(Press(scene::controls::WinDoubleRewardButton));
    WaitForAdvert();
    EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kMax)) << "twice the reward";
    EXPECT_EQ(PlayerData::Coins(), kMax);
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), kMax);
    EXPECT_EQ(Stored("Coins"), kMax);

    // The continue's count stops there too.
    ASSERT_TRUE(Press(scene::controls::WinNextButton));
    // Gives the goal card time to make way for the level, which is then ended directly to reach
    // the lose screen and its continue.
    Seconds(2.0);
    Frames(1);
    Game().EndGame(FailReason::OutOfAmmo);
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    WaitForAdvert();
    ASSERT_TRUE(Visible(GameScreen::Game));
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), kMax);
}

TEST_F(ResultScreensTest, ASkippedOrFailedVideoCreditsNothingAndGivesTheButtonsBack) {
    // Both outcomes leave the coins alone but differ in the log: a skipped video is reported as
    // cancelled, a failed one is not.
    struct Case {
        engine::AdvertPolicy policy;
        bool reported;
    };
    for (const Case& c :
         {Case{engine::AdvertPolicy::Skipped, true}, Case{engine::AdvertPolicy::Failed, false}}) {
        SCOPED_TRACE(int(c.policy));
        adPolicy = c.policy;
        store.SetInt("LevelNumber", 3);
        store.SetInt("Coins", 50);
        WriteLevel(3, kOneHitLevel);
        Launch();
        PlayToWin();
        // The balance is noted after the win has been credited, so the check below sees only what
        // the video might add.
        const int coins = PlayerData::Coins();
        ASSERT_TRUE(Press(scene::controls::WinDoubleRewardButton));
        WaitForAdvert();
        EXPECT_EQ(PlayerData::Coins(), coins);
        EXPECT_EQ(Text(scene::controls::WinRewardText), std::to_string(kOneHitReward));
        EXPECT_TRUE(Shown(scene::controls::WinDoubleRewardButton));
        for (const char* name : {scene::controls::WinNextButton, scene::controls::WinCloseButton,
                                 scene::controls::WinDoubleRewardButton})
            EXPECT_TRUE(CanPress(name)) << name;
        EXPECT_EQ(AdReported("double_reward", "cancelled"), c.reported);
        Shutdown();
        // Both cases run in one test. Without this, the cancelled line of the skipped case would
        // still be found in the failed case, which expects none.
        std::filesystem::remove_all(engine::AppPaths::DataDir() / "analytics");
    }
}

TEST_F(ResultScreensTest, NoVideoReadyHidesTheOffer) {
    // Set before Launch, so that the game meets a network without videos from the start.
    adPolicy = engine::AdvertPolicy::Unavailable;
    Launch();
    WinLevel();
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
    LoseLevel(FailReason::OutOfAmmo);  // the next level fails: no continue either
    ASSERT_TRUE(Visible(GameScreen::Lose));
    EXPECT_FALSE(Shown(scene::controls::LoseContinueButton));
}

TEST_F(ResultScreensTest, PastTheLastLevelEveryWinDrawsAnotherReplayLevel) {
    // Winning level 50 takes the number to 51, past the last level, and from there on a replay
    // level is drawn.
    store.SetInt("LevelNumber", 50);
    Launch();
    WinLevel();
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 50 Complete!");
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 51);
    ASSERT_TRUE(PlayerData::ReplayLevelNumber().has_value());
    int replay = *PlayerData::ReplayLevelNumber();
    EXPECT_GE(replay, 1);
    // The bound is 49 and not 50, because the level just won may not be drawn again.
    EXPECT_LE(replay, 49);
    EXPECT_EQ(Stored("ReplayLevelNumber"), replay);

    // The drawn level is played next; winning it draws another, never the same one.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Press(scene::controls::WinNextButton));
        Seconds(2.0);
        Frames(1);
        Game().EndGame(FailReason::None);
        Seconds(1.0);
        Frames(1);
        ASSERT_TRUE(Visible(GameScreen::Win));
        EXPECT_EQ(Text(scene::controls::WinTitleText),
                  "Level " + std::to_string(replay) + " Complete!");
        // Winning a replay leaves the number at 51; only the drawn level changes.
        EXPECT_EQ(PlayerData::MaxLevelNumber(), 51);
        ASSERT_TRUE(PlayerData::ReplayLevelNumber().has_value());
        EXPECT_NE(*PlayerData::ReplayLevelNumber(), replay);
        // Carries the new draw into the next round, where it is the level expected in the title
        // and the one that may not be drawn next.
        replay = *PlayerData::ReplayLevelNumber();
    }
}

TEST_F(ResultScreensTest, AReplayDrawSkipsTheLevelJustWon) {
    store.SetInt("LevelNumber", 50);
    Launch();
    StartLevel();
    // The numbers are queued after the level has started, so that its start cannot use them up.
    // The draw rejects 50 twice, being the level just won, and takes 17.
    engine::Random::ScriptNext({50, 50, 17});
    Game().EndGame(FailReason::None);
    // Checked without any wait: the draw happens as the game ends, not when the win screen comes
    // up.
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), 17);
}

TEST_F(ResultScreensTest, CloseGoesToTheLobbyOverANewDemo) {
    Launch();
    WinLevel();
    ASSERT_TRUE(Press(scene::controls::WinCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    EXPECT_EQ(Game().GameMode(), GameMode::Demo);
}

TEST_F(ResultScreensTest, TheLoseScreenShowsOnlyTheReasonsNotice) {
    struct Case {
        FailReason reason;
        bool swat, ammo;
    };
    // One launch serves both cases, so the second also proves that the notice of the first loss
    // has been put away.
    Launch();
    for (const Case& c :
         {Case{FailReason::HitSwat, true, false}, Case{FailReason::OutOfAmmo, false, true}}) {
        LoseLevel(c.reason);
        ASSERT_TRUE(Visible(GameScreen::Lose));
        EXPECT_EQ(Text(scene::controls::LoseTitleText), "Level 1 Failed");
        EXPECT_EQ(Shown(scene::controls::LoseSwatNotice), c.swat);
        EXPECT_EQ(Shown(scene::controls::LoseOutOfAmmoNotice), c.ammo);
        // A loss leaves the level number alone.
        EXPECT_EQ(PlayerData::MaxLevelNumber(), 1);
        ASSERT_TRUE(Press(scene::controls::LoseRestartButton));
        EXPECT_TRUE(Visible(GameScreen::Goal));
        // Lets the goal card run out before the next round starts its level.
        Seconds(2.0);
        Frames(1);
    }
}

// The second failure calls EndGame directly, because LoseLevel would go through StartLevel and the
// loss would no longer belong to the attempt that used the continue.
TEST_F(ResultScreensTest, AContinueComesOncePerAttempt) {
    Launch();
    LoseLevel(FailReason::OutOfAmmo);
    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    EXPECT_FALSE(CanPress(scene::controls::LoseRestartButton));
    WaitForAdvert();
    ASSERT_TRUE(Visible(GameScreen::Game));
    // The refill is compared with the bird's own full count, so the test does not depend on which
    // bird is in play.
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount) << "out of ammo refills";
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), 1);
    EXPECT_EQ(Stored("RewardedAdsWatched"), 1) << "saved at once";
    // The level was lost and not won, so the report still carries level 1.
    EXPECT_TRUE(AdReported("revive", "watched", 1));

    // Failing again in the same attempt: no second continue.
    Game().EndGame(FailReason::OutOfAmmo);
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Visible(GameScreen::Lose));
    EXPECT_FALSE(Shown(scene::controls::LoseContinueButton));

    // A bird-shop visit brings the same screen back.
    ASSERT_TRUE(Press(scene::controls::LoseShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lose));
    EXPECT_TRUE(Shown(scene::controls::LoseOutOfAmmoNotice));
    EXPECT_FALSE(Shown(scene::controls::LoseContinueButton));
    EXPECT_TRUE(CanPress(scene::controls::LoseRestartButton));
}

TEST_F(ResultScreensTest, AWinAfterAContinueCannotBeDoubled) {
    Launch();
    LoseLevel(FailReason::HitSwat);
    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    WaitForAdvert();
    ASSERT_TRUE(Visible(GameScreen::Game));
    // Ends the running attempt directly. WinLevel would start the level anew, and the win would no
    // longer follow the continue.
    Game().EndGame(FailReason::None);
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Visible(GameScreen::Win));
    // Videos are available here, as the continue has just shown, so the offer is missing because
    // of the continue and not for want of an advert.
    EXPECT_FALSE(Shown(scene::controls::WinDoubleRewardButton));
}

TEST_F(ResultScreensTest, ASkippedContinueGivesTheButtonsBackAndIsReported) {
    adPolicy = engine::AdvertPolicy::Skipped;
    Launch();
    LoseLevel(FailReason::OutOfAmmo);
    ASSERT_TRUE(Press(scene::controls::LoseContinueButton));
    WaitForAdvert();
    EXPECT_TRUE(Visible(GameScreen::Lose));
    for (const char* name : {scene::controls::LoseContinueButton,
                             scene::controls::LoseRestartButton, scene::controls::LoseCloseButton})
        EXPECT_TRUE(CanPress(name)) << name;
    // No level is given, so a cancelled continue of any level counts.
    EXPECT_TRUE(AdReported("revive", "cancelled"));
    // A skipped video does not count as watched.
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), 0);
}

}  // namespace
}  // namespace brimble::test
