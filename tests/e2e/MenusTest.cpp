// The settings and the bird shop, reached from where a player reaches them.
#include "PlayerFixture.h"
#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "scene/ControlNames.h"
#include "ui/widgets/ToggleButton.h"

namespace brimble::test {
namespace {

using data::PlayerData;

class MenusTest : public PlayerFixture {};

// The first visit comes from the lobby and the second from a running level, and closing must lead
// back to the screen that was left.
TEST_F(MenusTest, SettingsSwitchAndCloseBackToWhereTheyWereOpened) {
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbySettingsButton));
    ASSERT_TRUE(Press(scene::controls::SettingsSoundToggle));
    EXPECT_FALSE(PlayerData::SoundEnabled());
    ASSERT_TRUE(Press(scene::controls::SettingsCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    EXPECT_EQ(Stored("Sound"), 0);

    ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
    AwaitScreen(GameScreen::Game);
    ASSERT_TRUE(Press(scene::controls::GameSettingsButton));
    // The second visit reads the toggle itself, which shows that the switch made from the lobby is
    // drawn as off when the settings are opened from the game.
    EXPECT_FALSE(
        Object(scene::controls::SettingsSoundToggle).GetComponent<ui::ToggleButton>()->IsOn());
    ASSERT_TRUE(Press(scene::controls::SettingsHapticsToggle));
    ASSERT_TRUE(Press(scene::controls::SettingsMusicToggle));
    EXPECT_FALSE(PlayerData::MusicEnabled());
    ASSERT_TRUE(Press(scene::controls::SettingsCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Game));
    EXPECT_EQ(Stored("Haptics"), 0);
    EXPECT_EQ(Stored("Music"), 0);
    // DropOnGoal waits until no projectile is active before it returns true, so the hit has
    // happened by the time the vibrations are checked.
    EXPECT_TRUE(DropOnGoal()) << "the level goes on";
    EXPECT_TRUE(device.Vibrations().empty()) << "haptics are off";
}

TEST_F(MenusTest, ABirdBoughtWithEveryLastCoinAndChosenTakesOverInFlight) {
    const int price = data::RecordLoader::BirdRecord(data::Bird::Crow).price;
    // The coins must be in the store before Launch. The amount is exactly the price, the lowest
    // balance that can still buy.
    store.SetInt("Coins", price);
    Launch();
    Seconds(1.0);
    ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopBuyButton(data::Bird::Crow)));
    // Zero also shows that a stored balance gets no free coins on top: with 100 added, 100 would
    // be left after the purchase.
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(Text(scene::controls::ShopCoinsText), "0");
    // The price in the bird's data serves as the mark of which bird is flying: 0 for the first
    // one, the crow's price after the change.
    EXPECT_EQ(Bird().birdData.price, 0) << "bought, not flown yet";

    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    // Two seconds of flight move the bird on, so that place and direction are those of a bird
    // under way when the change comes.
    Seconds(2.0);
    ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
    // Direction and position are taken just before the change, and the new bird has to continue
    // from both.
    const int direction = Bird().Direction();
    const float x = scene.birdSpawnRoot->Position().x;
    ASSERT_TRUE(Press(scene::controls::ShopUseButton(data::Bird::Crow)));
    EXPECT_EQ(PlayerData::SelectedBird(), data::Bird::Crow);
    EXPECT_EQ(Bird().birdData.price, price) << "the crow flies";
    EXPECT_EQ(Bird().Direction(), direction);
    EXPECT_FLOAT_EQ(scene.birdSpawnRoot->Position().x, x);
    std::vector<actors::BirdController*> birds;
    Engine().FindComponents(birds, true);
    EXPECT_EQ(birds.size(), 1u) << "the pigeon is gone";

    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    PlayFromLobby();
    AwaitScreen(GameScreen::Win);
    EXPECT_EQ(Bird().birdData.price, price) << "the level was played with the crow";
}

}  // namespace
}  // namespace brimble::test
