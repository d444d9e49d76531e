// The settings and rate screens.
#include "ScreenFixture.h"
#include "data/PlayerData.h"
#include "scene/ControlNames.h"
#include "ui/screens/RateScreenController.h"
#include "ui/screens/SettingsScreenController.h"
#include "ui/widgets/ToggleButton.h"

namespace brimble::test {
namespace {

using data::PlayerData;

// Adds access to the switches, a search of the metrics log and a win that leads to the rate
// prompt. The store is filled before Launch, so the game starts with those values.
class SettingsRateTest : public ScreenFixture {
  protected:
    // The name must belong to an object that carries a ToggleButton, since the component is used
    // without a check; an unknown name already throws in Object.
    ui::ToggleButton& Toggle(std::string_view name) {
        return *Object(name).GetComponent<ui::ToggleButton>();
    }
    bool Reported(const std::string& text) {
        return Outbox("metrics.jsonl").find(text) != std::string::npos;
    }
    /// Wins a level that the rate prompt follows (level 5, no rating yet).
    void WinRatedLevel() {
        // Level 5 with no rating stored is what brings the prompt up ahead of the win screen.
        store.SetInt("LevelNumber", 5);
        Launch();
        StartLevel();
        Game().EndGame(FailReason::None);
        Seconds(1.0);
        Frames(1);
        ASSERT_TRUE(Visible(GameScreen::Rate));
    }
};

TEST_F(SettingsRateTest, ShowingTheSettingsShowsTheStoredSwitchesAndChangesNothing) {
    store.SetInt("Music", 0);
    // Only two of the three switches are stored. Sound is left out, so its toggle must come up on
    // by default.
    store.SetInt("Haptics", 0);
    Launch();
    // Both counts are taken after the launch has started the theme. Setting the toggles to their
    // stored state must not act like a press, which would start or stop music.
    const int themes = audio.CountOf("menu_theme");
    const int stops = audio.StopCount();
    ASSERT_TRUE(Press(scene::controls::LobbySettingsButton));
    EXPECT_TRUE(Toggle(scene::controls::SettingsSoundToggle).IsOn());
    EXPECT_FALSE(Toggle(scene::controls::SettingsMusicToggle).IsOn());
    EXPECT_FALSE(Toggle(scene::controls::SettingsHapticsToggle).IsOn());
    // The two states are separate objects, of which just the one that fits the switch is active.
    EXPECT_FALSE(Shown("SettingsMusicToggleOn"));
    EXPECT_TRUE(Shown("SettingsMusicToggleOff"));
    EXPECT_EQ(Text(scene::controls::SettingsVersionText), engine::Device::Instance().AppVersion());
    EXPECT_FALSE(PlayerData::MusicEnabled());
    EXPECT_EQ(audio.CountOf("menu_theme"), themes);
    EXPECT_EQ(audio.StopCount(), stops);
}

TEST_F(SettingsRateTest, TheSwitchesChangeTheSettingsAndTheMusicAtOnce) {
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbySettingsButton));
    const int themes = audio.CountOf("menu_theme");
    ASSERT_TRUE(Press(scene::controls::SettingsMusicToggle));
    EXPECT_FALSE(PlayerData::MusicEnabled());
    // Compared with 1 and not with an earlier count, so nothing may have stopped the music before
    // this press either.
    EXPECT_EQ(audio.StopCount(), 1) << "the theme stops at once";
    ASSERT_TRUE(Press(scene::controls::SettingsMusicToggle));
    EXPECT_TRUE(PlayerData::MusicEnabled());
    EXPECT_EQ(audio.CountOf("menu_theme"), themes + 1);

    ASSERT_TRUE(Press(scene::controls::SettingsSoundToggle));
    EXPECT_FALSE(PlayerData::SoundEnabled());
    ASSERT_TRUE(Press(scene::controls::SettingsHapticsToggle));
    EXPECT_FALSE(PlayerData::HapticsEnabled());
    // Stored gives -12345 for a key that was never written, so this holds both for a missing key
    // and for an old value that is still on; only a saved 0 fails.
    EXPECT_NE(Stored("Sound"), 0) << "nothing is saved before the screen closes";

    ASSERT_TRUE(Press(scene::controls::SettingsCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    EXPECT_EQ(Screens().PreviousScreen(), GameScreen::Settings);
    EXPECT_EQ(Stored("Sound"), 0) << "saved as the screen closes";
    EXPECT_EQ(Stored("Haptics"), 0);
}

TEST_F(SettingsRateTest, ShareReportsAndOffersTheTextOutsideTheEditorOnly) {
    const std::string text = std::string(ui::SettingsScreenController::ShareText);
    // First and last line break are at the same place, so there is no second one. A text without
    // any would also pass here, but not the comparisons that follow.
    EXPECT_EQ(text.find("\r\n"), text.rfind("\r\n"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Hi, help me Brimble!");
    // The + 2 steps over the two characters of the line break.
    EXPECT_EQ(text.substr(text.find("\r\n") + 2),
              "https://play.google.com/store/apps/details?id=com.quorvane.brimble");

    // In the editor the button can still be pressed, but it neither offers a text nor reports a
    // share.
    device.SetEditor(true);
    Launch();
    Press(scene::controls::LobbySettingsButton);
    ASSERT_TRUE(Press(scene::controls::SettingsShareButton));
    EXPECT_TRUE(device.SharedTexts().empty());
    EXPECT_FALSE(Reported(R"("name":"share")"));

    device.SetEditor(false);
    ASSERT_TRUE(Press(scene::controls::SettingsShareButton));
    // The button has been pressed twice by now, yet the list holds one text: the press in the
    // editor left nothing behind.
    EXPECT_EQ(device.SharedTexts(), std::vector<std::string>{text});
    EXPECT_TRUE(Reported(R"("result":"share")")) << Outbox("metrics.jsonl");
}

// The win is credited at once, but the player sees the level they played until its screen
// comes: a share in that second is of that level, one after it of the next.
TEST_F(SettingsRateTest, AShareInTheSecondAfterAWinReportsTheLevelJustWon) {
    store.SetInt("LevelNumber", 7);
    Launch();
    StartLevel();
    Game().EndGame(FailReason::None);
    // No time has passed since EndGame, so the number has already moved on to 8 while the player
    // still sees level 7. The report must not simply take the current number.
    ASSERT_EQ(PlayerData::LevelNumber(), 8);
    ASSERT_TRUE(Press(scene::controls::GameSettingsButton));
    ASSERT_TRUE(Press(scene::controls::SettingsShareButton));
    EXPECT_TRUE(Reported(R"("name":"share_dialogue","params":{"level":7,)"))
        << Outbox("metrics.jsonl");

    // The win screen comes up after its second even though the settings were opened over the game
    // in the meantime.
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Visible(GameScreen::Win));
    ASSERT_TRUE(Press(scene::controls::WinCloseButton));
    ASSERT_TRUE(Press(scene::controls::LobbySettingsButton));
    ASSERT_TRUE(Press(scene::controls::SettingsShareButton));
    // The same event now carries 8, because the win screen has been shown and the level just won
    // is behind the player.
    EXPECT_TRUE(Reported(R"("name":"share_dialogue","params":{"level":8,)"))
        << Outbox("metrics.jsonl");
}

TEST_F(SettingsRateTest, TheStoreLinkEscapesTheIdentifier) {
    // The first argument has no effect on the link: neither "ignored" nor the empty string below
    // shows up in the result.
    EXPECT_EQ(ui::RateScreenController::GetStoreUrl("ignored", "com.quorvane.brimble"),
              "https://play.google.com/store/apps/details?id=com.quorvane.brimble");
    // A space becomes %20, & becomes %26, = becomes %3D and / becomes %2F. A bare & would end the
    // id parameter after "a b".
    EXPECT_EQ(ui::RateScreenController::GetStoreUrl("", "a b&c=d/e"),
              "https://play.google.com/store/apps/details?id=a%20b%26c%3Dd%2Fe");
}

TEST_F(SettingsRateTest, RatingOpensTheStoreRecordsTheAnswerAndShowsTheWin) {
    WinRatedLevel();
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 6) << "the win is credited before the prompt";
    ASSERT_TRUE(Press(scene::controls::RateButton));
    EXPECT_FALSE(ButtonNamed(scene::controls::RateButton).Interactable());
    // Comparing the whole list also proves that the store was opened just once.
    EXPECT_EQ(device.OpenedUrls(),
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=" +
                  engine::Device::EscapeUrl(engine::Device::Instance().AppIdentifier())});
    EXPECT_EQ(PlayerData::RateUsResult(), data::RateUsResult::Rated);
    EXPECT_EQ(Stored("RateUsResult"), int(data::RateUsResult::Rated));
    // The number has already gone on to 6 with the win, but the report names level 5, the one the
    // player has just finished.
    EXPECT_TRUE(Reported(R"("name":"rate_dialogue","params":{"level":5,"result":"rate"})"))
        << "the level just won: " << Outbox("metrics.jsonl");
    EXPECT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(Text(scene::controls::WinTitleText), "Level 5 Complete!");
    // Still 6: showing the win screen after the prompt does not advance the level a second time.
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 6);
}

TEST_F(SettingsRateTest, LaterPostponesAndShowsTheWin) {
    WinRatedLevel();
    ASSERT_TRUE(Press(scene::controls::RateCloseButton));
    // Putting the prompt off must not open the store, yet the answer is saved and reported as a
    // rating would be.
    EXPECT_TRUE(device.OpenedUrls().empty());
    EXPECT_EQ(PlayerData::RateUsResult(), data::RateUsResult::Postponed);
    EXPECT_EQ(Stored("RateUsResult"), int(data::RateUsResult::Postponed));
    EXPECT_TRUE(Reported(R"("name":"rate_dialogue","params":{"level":5,"result":"close"})"))
        << "the level just won: " << Outbox("metrics.jsonl");
    EXPECT_TRUE(Visible(GameScreen::Win));
}

}  // namespace
}  // namespace brimble::test
