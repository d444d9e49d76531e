// The settings and the bird shop, reached from where a player reaches them.
#include "PlayerFixture.h"
#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "ui/widgets/ToggleButton.h"

namespace brimble::test {
namespace {

using data::PlayerData;

// Presses the on-screen controls of the settings panel and the bird shop, then checks the outcome
// on screen, in PlayerData and in the saved values. The first test carries settings switched off
// in the lobby into a running level; the second spends the whole balance on a bird and plays a
// level with it. Each test is one continuous session, so later checks rest on the presses before
// them.
class MenusTest : public PlayerFixture {};

TEST_F(MenusTest, SettingsSwitchAndCloseBackToWhereTheyWereOpened) {
    Launch();
    ASSERT_TRUE(Press("LobbySettingsButton"));
    ASSERT_TRUE(Press("SettingsSoundToggle"));
    EXPECT_FALSE(PlayerData::SoundEnabled());
    ASSERT_TRUE(Press("SettingsCloseButton"));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    EXPECT_EQ(Stored("Sound"), 0);

    ASSERT_TRUE(Press("LobbyStartButton"));
    AwaitScreen(GameScreen::Game);
    ASSERT_TRUE(Press("GameSettingsButton"));
    // The lobby press switched sound off, and the toggle reached from the level has to show that.
    // It is only read here, as another press would switch sound on again.
    EXPECT_FALSE(Object("SettingsSoundToggle").GetComponent<ui::ToggleButton>()->IsOn());
    ASSERT_TRUE(Press("SettingsHapticsToggle"));
    ASSERT_TRUE(Press("SettingsMusicToggle"));
    EXPECT_FALSE(PlayerData::MusicEnabled());
    ASSERT_TRUE(Press("SettingsCloseButton"));
    EXPECT_TRUE(Visible(GameScreen::Game));
    EXPECT_EQ(Stored("Haptics"), 0);
    EXPECT_EQ(Stored("Music"), 0);
    // True only if a drop was made within the time limit, so the level did resume. It also gives
    // the next check its meaning: without a drop there would be nothing to vibrate for.
    EXPECT_TRUE(DropOnGoal()) << "the level goes on";
    EXPECT_TRUE(device.Vibrations().empty()) << "haptics are off";
}

TEST_F(MenusTest, ABirdBoughtWithEveryLastCoinAndChosenTakesOverInFlight) {
    const int price = data::RecordLoader::BirdRecord(data::Bird::Crow).price;
    // The balance equals the price exactly, the edge case of a purchase that leaves 0.
    store.SetInt("Coins", price);
    Launch();
    Seconds(1.0);
    ASSERT_TRUE(Press("LobbyShopButton"));
    ASSERT_TRUE(Press("ShopBuyButtonCrow"));
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(Text("ShopCoinsText"), "0");
    EXPECT_EQ(Bird().birdData.price, 0) << "bought, not flown yet";

    ASSERT_TRUE(Press("ShopCloseButton"));
    Seconds(2.0);
    ASSERT_TRUE(Press("LobbyShopButton"));
    // Read right before the press, since the bird has flown on since the purchase and the swap
    // must keep this very position and direction.
    const int direction = Bird().Direction();
    const float x = scene.birdSpawnRoot->Position().x;
    ASSERT_TRUE(Press("ShopUseButtonCrow"));
    EXPECT_EQ(PlayerData::SelectedBird(), data::Bird::Crow);
    EXPECT_EQ(Bird().birdData.price, price) << "the crow flies";
    EXPECT_EQ(Bird().Direction(), direction);
    EXPECT_FLOAT_EQ(scene.birdSpawnRoot->Position().x, x);
    std::vector<actors::BirdController*> birds;
    Engine().FindComponents(birds, true);
    EXPECT_EQ(birds.size(), 1u) << "the pigeon is gone";

    ASSERT_TRUE(Press("ShopCloseButton"));
    PlayFromLobby();
    AwaitScreen(GameScreen::Win);
    EXPECT_EQ(Bird().birdData.price, price) << "the level was played with the crow";
}

}  // namespace
}  // namespace brimble::test
