// The bird shop: prices against the balance, buying, selecting, and redrawing only changes.
#include "ScreenFixture.h"
#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "scene/ControlNames.h"
#include "scene/ui/ShopCardRow.h"
#include "ui/screens/BirdShopController.h"
#include "ui/shop/BirdShopItemView.h"
#include "ui/shop/CageRelease.h"

namespace brimble::test {
namespace {

using data::PlayerData;

// The helpers turn a bird into the control names of its card, so a test reads and presses the shop
// through the scene's objects. Prices come from the bird's record, so a changed price needs no
// change here.
class BirdShopTest : public ScreenFixture {
  protected:
    static int Price(data::Bird bird) { return data::RecordLoader::BirdRecord(bird).price; }
    static std::string Name(data::Bird bird) { return std::string(data::ToString(bird)); }
    // The cast is unchecked: it holds as long as the screen registered under GameScreen::BirdShop
    // is a BirdShopController.
    ui::BirdShopController& Shop() {
        return *static_cast<ui::BirdShopController*>(Screens().Screen(GameScreen::BirdShop));
    }
    ui::BirdShopItemView& Card(data::Bird bird) { return *Shop().Card(bird); }
    const engine::Label& PriceLabel(data::Bird bird) {
        return *Object(scene::controls::ShopPrice(bird)).GetComponent<engine::Label>();
    }
    bool CanBuy(data::Bird bird) { return CanPress(scene::controls::ShopBuyButton(bird)); }
    bool Buy(data::Bird bird) { return Press(scene::controls::ShopBuyButton(bird)); }
    bool Use(data::Bird bird) { return Press(scene::controls::ShopUseButton(bird)); }
    // Call it with the lobby showing, since it presses the lobby's button. The coins are set
    // before the shop opens because a card keeps the offer it was drawn with until the shop is
    // shown again. A failed ASSERT here leaves this helper alone; the calling test goes on.
    void OpenWith(int coins) {
        PlayerData::SetCoins(coins);
        ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
        ASSERT_TRUE(Visible(GameScreen::BirdShop));
    }
};

TEST_F(BirdShopTest, APriceEqualToTheBalanceIsAffordableAndOneCoinLessIsNot) {
    Launch();
    const int price = Price(data::Bird::Crow);
    struct Case {
        int coins;
        bool affordable;
    };
    // The two sides of the limit: the exact price must still buy, and price - 1 must not.
    for (const Case& c : {Case{price, true}, Case{price - 1, false}}) {
        SCOPED_TRACE(c.coins);
        OpenWith(c.coins);
        EXPECT_EQ(PriceLabel(data::Bird::Crow).Text(), std::to_string(price));
        EXPECT_EQ(PriceLabel(data::Bird::Crow).GetColor(),
                  c.affordable ? engine::Color::White() : engine::Color::Red());
        EXPECT_EQ(CanBuy(data::Bird::Crow), c.affordable);
        // Closing brings back the lobby, where OpenWith looks for its button in the next case.
        // Opening the shop anew is also what makes the card take in the new balance.
        ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    }
}

TEST_F(BirdShopTest, BuyingSpendsTheCoinsSavesAndOffersTheBirdWithoutFlyingIt) {
    Launch();
    const int price = Price(data::Bird::Crow);
    // The exact price is given, so a right purchase leaves 0 and a wrong sum shows at once.
    OpenWith(price);
    ASSERT_TRUE(Buy(data::Bird::Crow));
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(Text(scene::controls::ShopCoinsText), "0");
    EXPECT_TRUE(PlayerData::Birds().Contains(data::Bird::Crow));
    EXPECT_EQ(PlayerData::SelectedBird(), data::Bird::Pigeon) << "bought, not chosen";
    // The purchase swaps the card's state: Buy gives way to Use, and the price side gives way to
    // the purchased one.
    EXPECT_FALSE(Shown(scene::controls::ShopBuyButton(data::Bird::Crow)));
    EXPECT_TRUE(Shown(scene::controls::ShopUseButton(data::Bird::Crow)));
    EXPECT_TRUE(Shown("ShopPurchasedCrow"));
    EXPECT_FALSE(Shown("ShopAvailableCrow"));
    // The checks above read the running game; this one and the next look in the store, so a
    // purchase that changed memory alone would fail.
    EXPECT_EQ(Stored("Coins"), 0) << "saved with the purchase";
    // The saved list holds the bird's number, 1 for the crow, so renumbering the birds would
    // change what a stored list means.
    EXPECT_NE(store.GetText("Birds").find(R"("bird":1)"), std::string::npos)
        << store.GetText("Birds");
}

// A bought bird is let out of its cage, with the sound of coins; its card works at once.
TEST_F(BirdShopTest, BuyingABirdOpensItsCageAndLetsItFlyOut) {
    Launch();
    OpenWith(Price(data::Bird::Crow));
    Frames(1);
    const auto& bird = *Object("ShopBirdCrow").GetComponent<engine::UIRect>();
    // This is a copy, taken before the purchase: the release moves this same rect, and the last
    // checks compare with where it stood.
    const engine::Vec2 perch = bird.AnchoredPosition();
    // Sounds from launching and opening the shop are dropped here, so the count of 1 below is the
    // purchase's own.
    audio.Clear();
    ASSERT_TRUE(Buy(data::Bird::Crow));
    EXPECT_TRUE(CanPress(scene::controls::ShopUseButton(data::Bird::Crow)));
    // Half the release puts the bird in mid-flight. The full length added further down brings the
    // total to one and a half, well past the end.
    Seconds(ui::CageRelease::Seconds / 2);
    const auto& release =
        *Object(scene::controls::ShopCard(data::Bird::Crow)).GetComponent<ui::CageRelease>();
    EXPECT_TRUE(release.Playing());
    EXPECT_GT(bird.AnchoredPosition().y, perch.y) << "up and out";
    EXPECT_EQ(Picture("ShopOpenedCageCrow"), "shop_Crow_caged");
    EXPECT_EQ(audio.CountOf("coin"), 1);
    Seconds(ui::CageRelease::Seconds);
    EXPECT_FALSE(release.Playing());
    EXPECT_EQ(bird.AnchoredPosition(), perch) << "settled on its card";
    // The object is still found after the release; it is its image that is switched off.
    EXPECT_FALSE(Object("ShopOpenedCageCrow").GetComponent<engine::Image>()->Enabled());
}

TEST_F(BirdShopTest, AfterAPurchaseOtherCardsKeepTheirOfferUntilTheShopIsShownAgain) {
    Launch();
    // One coin short of both birds. With prices of 300 and 200, say, the balance is 499: enough
    // for either, but 199 is left after the toucan, one less than the seagull costs.
    const int coins = Price(data::Bird::Toucan) + Price(data::Bird::Seagull) - 1;
    OpenWith(coins);
    ASSERT_TRUE(CanBuy(data::Bird::Seagull));
    ASSERT_TRUE(Buy(data::Bird::Toucan));
    EXPECT_EQ(PriceLabel(data::Bird::Seagull).GetColor(), engine::Color::White());
    // True means that the press went through, not that the bird was bought. The stale card lets
    // the player press, and the balance is checked again at the purchase, as the next two lines
    // show.
    ASSERT_TRUE(Buy(data::Bird::Seagull)) << "the card still offers it";
    EXPECT_EQ(PlayerData::Coins(), coins - Price(data::Bird::Toucan)) << "but nothing is bought";
    EXPECT_FALSE(PlayerData::Birds().Contains(data::Bird::Seagull));

    // Showing the shop again redraws the card against the balance that is left: the price turns
    // red and Buy is refused.
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
    EXPECT_EQ(PriceLabel(data::Bird::Seagull).GetColor(), engine::Color::Red());
    EXPECT_FALSE(CanBuy(data::Bird::Seagull));
}

TEST_F(BirdShopTest, UsingABirdSelectsItsCardAndReplacesTheFlyingBirdFacingTheSameWay) {
    // Stored before Launch, so the game starts with both birds owned: 0 is the pigeon and 1 the
    // crow. The check after OpenWith stops the test if this text was not understood.
    store.SetText("Birds", R"({"entries":[{"bird":0,"level":1},{"bird":1,"level":1}]})");
    Launch();
    // The direction and the place are fixed before the choice, so a new bird that started from its
    // own defaults would be caught at the end.
    Bird().SetDirection(-1);
    const float x = scene.birdSpawnRoot->LocalPosition().x;
    // With no coins at all, choosing an owned bird must still work: it costs nothing.
    OpenWith(0);
    ASSERT_TRUE(PlayerData::Birds().Contains(data::Bird::Crow)) << store.GetText("Birds");
    EXPECT_FALSE(Shown(scene::controls::ShopUseButton(data::Bird::Pigeon)))
        << "the flying bird has neither button";
    EXPECT_FALSE(Shown(scene::controls::ShopBuyButton(data::Bird::Pigeon)));
    EXPECT_TRUE(Shown("ShopSelectedPigeon"));

    // The choice has to reach two cards: the crow's loses its button and gets the selected panel,
    // and the pigeon's gets both back to normal.
    ASSERT_TRUE(Use(data::Bird::Crow));
    EXPECT_EQ(PlayerData::SelectedBird(), data::Bird::Crow);
    EXPECT_EQ(store.GetText("SelectedBird"), "Crow") << "saved with the choice";
    EXPECT_FALSE(Shown(scene::controls::ShopUseButton(data::Bird::Crow)));
    EXPECT_TRUE(Shown("ShopSelectedCrow"));
    EXPECT_EQ(Picture(scene::controls::ShopCard(data::Bird::Crow)), "card_panel_selected");
    EXPECT_TRUE(Shown(scene::controls::ShopUseButton(data::Bird::Pigeon)))
        << "the old bird can be chosen again";
    EXPECT_FALSE(Shown("ShopSelectedPigeon"));
    EXPECT_EQ(Picture(scene::controls::ShopCard(data::Bird::Pigeon)), "card_panel");

    // Bird() is asked afresh because the choice replaced the flying bird; a reference taken before
    // Use would be to the old one. The price tells the two apart as long as their records differ
    // in it.
    EXPECT_EQ(Bird().birdData.price, Price(data::Bird::Crow)) << "the crow flies now";
    EXPECT_EQ(Bird().Direction(), -1);
    EXPECT_FLOAT_EQ(scene.birdSpawnRoot->LocalPosition().x, x);
}

TEST_F(BirdShopTest, CardsShowTheBirdsRecordAndTheFixedStats) {
    Launch();
    // 1500 reads "1k" and not "2k": the short form cuts the rest off instead of rounding.
    OpenWith(1500);
    EXPECT_EQ(Text(scene::controls::ShopCoinsText), "1k");
    // The walk covers the whole enum, so a new bird needs a record, a card and pictures that
    // follow these names, such as shop_Crow and shop_Crow_caged.
    for (data::Bird bird : data::EnumValues<data::Bird>()) {
        SCOPED_TRACE(Name(bird));
        const data::BirdData& record = data::RecordLoader::BirdRecord(bird);
        // These three rows are hidden but still filled, so their texts can be read.
        EXPECT_EQ(Text("ShopHitPoints" + Name(bird)), "1");
        EXPECT_EQ(Text("ShopFanAttack" + Name(bird)), "0");
        EXPECT_EQ(Text("ShopCoinsMultiplier" + Name(bird)), "1");
        // The same for every bird, so the card does not show them.
        for (const char* row : {"ShopHitPoints", "ShopFanAttack", "ShopCoinsMultiplier"})
            EXPECT_FALSE(Shown(row + Name(bird))) << row;
        EXPECT_TRUE(Shown("ShopAmmo" + Name(bird)));
        EXPECT_EQ(Text("ShopAmmo" + Name(bird)), std::to_string(record.bombCount));
        EXPECT_EQ(Text("ShopReload" + Name(bird)),
                  ui::BirdShopItemView::FormatStat(record.bombCooldown));
        EXPECT_EQ(Picture("ShopCaged" + Name(bird)), "shop_" + Name(bird) + "_caged");
        EXPECT_EQ(Picture("ShopBird" + Name(bird)), "shop_" + Name(bird));
    }
}

TEST_F(BirdShopTest, ShowingTheShopAgainWithNothingChangedRedrawsNoCard) {
    Launch();
    OpenWith(100);
    std::vector<int> renders;
    // The counts are taken after the first opening, so its drawing is already in them. They are
    // looked up by bird number below, which needs the enum to run from 0 without gaps and
    // EnumValues to keep that order.
    for (data::Bird bird : data::EnumValues<data::Bird>())
        renders.push_back(Card(bird).RenderCount());
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
    for (data::Bird bird : data::EnumValues<data::Bird>())
        EXPECT_EQ(Card(bird).RenderCount(), renders[std::size_t(bird)]) << Name(bird);
}

TEST_F(BirdShopTest, CloseReturnsToTheScreenTheShopWasOpenedFrom) {
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbyShopButton));
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    EXPECT_TRUE(Visible(GameScreen::Lobby));
    // Closing is itself a change of screen, so the shop has become the previous one.
    EXPECT_EQ(Screens().PreviousScreen(), GameScreen::BirdShop);
}

// Pure arithmetic on the row, with no scene launched. X gives a card's centre, measured from the
// middle of a canvas 1920 wide, so half a card's width is taken off or added to get its edges.
TEST(ShopCardRowTest, AnyNumberOfCardsFitsTheCanvasSideBySide) {
    constexpr float kHalfCanvas = 960.0f;
    for (std::size_t cards = 1; cards <= 9; ++cards) {
        SCOPED_TRACE(std::to_string(cards) + " cards");
        const scene::ShopCardRow row(cards);
        const float half = row.Size().x / 2.0f;
        EXPECT_GE(row.X(0) - half, -kHalfCanvas);
        EXPECT_LE(row.X(cards - 1) + half, kHalfCanvas);
        EXPECT_NEAR(row.X(0), -row.X(cards - 1), 1e-3f) << "centred";
        // Starts at the second card and compares its left edge with the right edge of the one
        // before. A strict comparison leaves a gap; a single card has no neighbour to check.
        for (std::size_t i = 1; i < cards; ++i)
            EXPECT_GT(row.X(i) - half, row.X(i - 1) + half) << "cards " << i - 1 << " and " << i;
        // Beyond five the scale is left open: the row may shrink as it needs to, provided that it
        // fits.
        if (cards <= 5) {
            EXPECT_EQ(row.Scale(), 1.0f) << "up to five stand at full size";
        }
        EXPECT_EQ(row.Size().y, scene::ShopCardRow::CardSize.y * row.Scale());
    }
    // Five cards span centres from -720 to 720, which in even steps is 360 from one to the next.
    EXPECT_EQ(scene::ShopCardRow(5).X(0), -720.0f);
}

}  // namespace
}  // namespace brimble::test
