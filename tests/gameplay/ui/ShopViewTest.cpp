/*
 * Checks how the cards of the bird shop turn written values into redraws, from the bottom up. A
 * setter first decides whether a value differs from the stored one; a view redraws only when it
 * does; and the card turns its values into texts, pictures, colours and buttons. The card tests
 * build one card by hand in a small UI scene, write values to it and then read the widgets back or
 * press them. NaN gets special care throughout, because it never equals itself in C++ and would
 * otherwise count as a change on every write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/UITestScene.h"
#include "ui/shop/BirdShopItemView.h"
#include "ui/shop/PropertySetter.h"
#include "ui/shop/ViewBase.h"

using namespace brimble;
using data::Bird;
using engine::testing::UIScene;
using ui::BirdShopItemView;
using ui::PropertySetter;

namespace {

TEST(PropertySetterTest, StoresOnlyChangesUnderEachTypesEquality) {
    int i = 3;
    EXPECT_FALSE(PropertySetter::SetStruct(i, 3));
    EXPECT_TRUE(PropertySetter::SetStruct(i, 4));
    EXPECT_EQ(i, 4);
    Bird b = Bird::Crow;
    EXPECT_FALSE(PropertySetter::SetStruct(b, Bird::Crow));
    // Enums go through the same setter as numbers and are compared by value.
    EXPECT_TRUE(PropertySetter::SetStruct(b, Bird::Pelican));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct FloatCase {
        float stored, written;
        bool changes;
    };
    // NaN over NaN and -0 over 0 count as no change, while going to or from NaN does. A bare !=
    // would call the first pair a change.
    for (const FloatCase& c :
         {FloatCase{nan, nan, false}, FloatCase{0.0f, -0.0f, false}, FloatCase{0.75f, 0.75f, false},
          FloatCase{0.75f, nan, true}, FloatCase{nan, 1.0f, true}, FloatCase{1.0f, 1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " <- " << c.written);
        float f = c.stored;
        EXPECT_EQ(PropertySetter::SetStruct(f, c.written), c.changes);
    }
}

TEST(PropertySetterTest, ReferencesCompareByTheirObjectsAndNullIsItsOwnValue) {
    std::shared_ptr<std::string> stored;
    // Two empty pointers are equal; the setter has to settle this before it compares the objects
    // behind them.
    EXPECT_FALSE(PropertySetter::SetClass(stored, std::shared_ptr<std::string>()));
    auto a = std::make_shared<std::string>("panel");
    EXPECT_TRUE(PropertySetter::SetClass(stored, a));
    EXPECT_FALSE(PropertySetter::SetClass(stored, std::make_shared<std::string>("panel")))
        << "an equal object is no change";
    // Pointers are compared here, not strings: the setter kept the first object and did not swap
    // in its equal.
    EXPECT_EQ(stored, a);
    EXPECT_TRUE(PropertySetter::SetClass(stored, std::shared_ptr<std::string>()));
    EXPECT_EQ(stored, nullptr);
}

// A view that counts its redraws.
class CountingView : public ui::ViewBase {
  public:
    void Render() override { ++renders; }
    void SetValue(float v) { RenderOnStructChange(_value, v); }
    void SetName(std::shared_ptr<std::string> n) { RenderOnClassChange(_name, std::move(n)); }
    void SetQuiet(int v) {
        // Passes its own callback, so a change raises quietChanges and leaves renders alone.
        SetStruct(_quiet, v, [this] { ++quietChanges; });
    }
    int renders = 0;
    int quietChanges = 0;

  private:
    float _value = 0.0f;
    std::shared_ptr<std::string> _name;
    int _quiet = 0;
};

TEST(ViewBaseTest, RedrawsOncePerActualChange) {
    // Declared before the view is made, because the view lives in an object that this engine
    // creates.
    engine::Engine engine;
    auto& view = engine.CreateObject("View").AddComponent<CountingView>();
    // The field starts at 0, so the first write is a change and the second, of the same 2, is not.
    view.SetValue(2.0f);
    view.SetValue(2.0f);
    EXPECT_EQ(view.renders, 1);
    view.SetValue(std::nanf(""));
    view.SetValue(std::nanf(""));
    EXPECT_EQ(view.renders, 2) << "NaN over NaN redraws nothing";
    view.SetName(std::make_shared<std::string>("a"));
    // A second string object with the same content, so the count stays at 3 only if contents are
    // compared and not addresses.
    view.SetName(std::make_shared<std::string>("a"));
    EXPECT_EQ(view.renders, 3);
    view.SetQuiet(5);
    view.SetQuiet(5);
    EXPECT_EQ(view.quietChanges, 1);
    EXPECT_EQ(view.renders, 3) << "SetStruct calls its own callback, not Render";
}

class BirdShopItemViewTest : public ::testing::Test {
  protected:
    BirdShopItemViewTest() {
        engine::SceneObject& card = scene.Box("Card", {400, 500}, {320, 560});
        BirdShopItemView::Parts p;
        // Only the crow has pictures, in both sets; the test of a bird without any relies on this.
        p.birdSprites.sprites = {{"Crow", "shop_Crow"}};
        p.cagedBirdSprites.sprites = {{"Crow", "shop_Crow_caged"}};
        p.panel = "card_panel";
        p.selectedPanel = "card_panel_selected";
        p.panelImage = &card.AddComponent<engine::Image>("card_panel");
        p.selectedImage = &Child("Marker", card).AddComponent<engine::Image>();
        p.availablePanel = &Child("Available", card);
        p.purchasedPanel = &Child("Purchased", card);
        p.cagedImage = &Child("Caged", *p.availablePanel).AddComponent<engine::Image>();
        p.birdImage = &Child("Free", *p.purchasedPanel).AddComponent<engine::Image>();
        // Buy and Use lie on the same spot of the card, so at most one of them should be shown at
        // a time.
        p.buyButton = &scene.AddButton("Buy", {400, 300}, {200, 80}, &card);
        p.useButton = &scene.AddButton("Use", {400, 300}, {200, 80}, &card);
        // Walks over the addresses of the six label pointers, so that each field of p is given a
        // label of its own.
        for (engine::Label** label : {&p.priceText, &p.hitPointsText, &p.ammoText, &p.fanAttackText,
                                      &p.reloadText, &p.coinsMultiplierText})
            *label = &Child("Label", card).AddComponent<engine::Label>();
        // A copy of the pointers is kept, so that the tests can look at the very widgets the view
        // writes to.
        parts = p;
        view = &card.AddComponent<BirdShopItemView>(Bird::Crow, p);
        // The card only raises events. They are collected in lists, which lets a test check both
        // the bird and how often it was sent.
        view->OnBuy().Add([this](Bird b) { bought.push_back(b); });
        view->OnSelect().Add([this](Bird b) { selected.push_back(b); });
    }
    engine::SceneObject& Child(const std::string& name, engine::SceneObject& parent) {
        return scene.Box(name, {0, 0}, {100, 100}, &parent);
    }
    // Writes the same stats every time and varies just the three states, so a second call with
    // equal arguments changes nothing.
    void Fill(bool purchased, bool selectedBird, bool canBuy) {
        view->SetHintPoints(1);
        view->SetAmmo(14);
        view->SetFanAttack(0);
        view->SetReload(0.75f);
        view->SetCoinsMultiplier(1.0f);
        view->SetPrice(500);
        view->SetIsPurchased(purchased);
        view->SetIsSelected(selectedBird);
        view->SetCanBuy(canBuy);
    }
    // Looks at the object's own switch and not at its parents, so a button can be judged apart
    // from the panels around it.
    bool Shown(engine::Component* c) { return c->Object().ActiveSelf(); }

    UIScene scene;
    BirdShopItemView::Parts parts;
    BirdShopItemView* view;
    std::vector<Bird> bought, selected;
};

TEST_F(BirdShopItemViewTest, AnUnownedCardShowsTheCagedBirdThePriceAndTheBuyButton) {
    Fill(false, false, true);
    EXPECT_TRUE(parts.availablePanel->ActiveSelf());
    EXPECT_FALSE(parts.purchasedPanel->ActiveSelf());
    EXPECT_TRUE(Shown(parts.buyButton));
    EXPECT_FALSE(Shown(parts.useButton));
    EXPECT_FALSE(Shown(parts.selectedImage));
    EXPECT_EQ(parts.panelImage->Picture(), "card_panel");
    EXPECT_EQ(parts.cagedImage->Picture(), "shop_Crow_caged");
    // The picture of the free bird is set even while its panel is hidden.
    EXPECT_EQ(parts.birdImage->Picture(), "shop_Crow");
    EXPECT_EQ(parts.priceText->Text(), "500");
    EXPECT_EQ(parts.priceText->GetColor(), engine::Color::White());
    EXPECT_TRUE(parts.buyButton->Interactable());
    EXPECT_EQ(parts.hitPointsText->Text(), "1");
    EXPECT_EQ(parts.ammoText->Text(), "14");
    EXPECT_EQ(parts.fanAttackText->Text(), "0");
    EXPECT_EQ(parts.reloadText->Text(), "0.75");
    EXPECT_EQ(parts.coinsMultiplierText->Text(), "1");

    // Only this one value changes, so the red price and the locked button both come from it.
    view->SetCanBuy(false);
    EXPECT_EQ(parts.priceText->GetColor(), engine::Color::Red());
    EXPECT_FALSE(parts.buyButton->Interactable());
    EXPECT_FALSE(scene.Input().Press(*parts.buyButton));
    EXPECT_TRUE(bought.empty());
}

TEST_F(BirdShopItemViewTest, OwnedCardsOfferUseAndTheSelectedCardNeitherButton) {
    Fill(true, false, false);
    EXPECT_FALSE(parts.availablePanel->ActiveSelf());
    EXPECT_TRUE(parts.purchasedPanel->ActiveSelf());
    EXPECT_FALSE(Shown(parts.buyButton));
    ASSERT_TRUE(Shown(parts.useButton));
    ASSERT_TRUE(scene.Input().Press(*parts.useButton));
    EXPECT_EQ(selected, std::vector<Bird>{Bird::Crow});

    // The card stays purchased; being selected is enough to take the Use button away as well.
    view->SetIsSelected(true);
    EXPECT_FALSE(Shown(parts.buyButton));
    EXPECT_FALSE(Shown(parts.useButton));
    EXPECT_TRUE(Shown(parts.selectedImage));
    EXPECT_EQ(parts.panelImage->Picture(), "card_panel_selected");
}

TEST_F(BirdShopItemViewTest, TheBuyButtonRaisesBuyWithTheCardsBird) {
    Fill(false, false, true);
    ASSERT_TRUE(scene.Input().Press(*parts.buyButton));
    EXPECT_EQ(bought, std::vector<Bird>{Bird::Crow});
    EXPECT_TRUE(selected.empty());
}

TEST_F(BirdShopItemViewTest, RewritingTheSameValuesRedrawsNothing) {
    Fill(false, false, true);
    // Counted after the first fill, whose own redraws do not matter here.
    const int renders = view->RenderCount();
    Fill(false, false, true);
    EXPECT_EQ(view->RenderCount(), renders);
    view->SetReload(std::nanf(""));
    view->SetReload(std::nanf(""));
    // Two writes of NaN give one redraw: the first replaces 0.75, the second finds NaN already
    // stored.
    EXPECT_EQ(view->RenderCount(), renders + 1);
    EXPECT_EQ(parts.reloadText->Text(), "NaN");
}

TEST_F(BirdShopItemViewTest, ABirdWithoutPicturesLeavesThemEmpty) {
    // Neither sprite set has an entry for the pelican. The pictures must then be emptied and
    // switched off, not left showing the crow.
    view->SetBirdType(Bird::Pelican);
    EXPECT_EQ(parts.birdImage->Picture(), "");
    EXPECT_FALSE(parts.birdImage->Enabled());
    EXPECT_FALSE(parts.cagedImage->Enabled());
}

TEST(FormatStatTest, GeneralFormatOfTheInvariantCulture) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept, so 12345678 is rounded to 1.234568E+07, and 0.1f prints
    // as 0.1 although the float is slightly larger. Small numbers stay plain down to 0.0001;
    // 0.00001 changes to an exponent, written with two digits.
    for (const Case& c : {Case{0.5f, "0.5"}, Case{1.0f, "1"}, Case{0.75f, "0.75"},
                          Case{1.3f, "1.3"}, Case{2.25f, "2.25"}, Case{12345678.0f, "1.234568E+07"},
                          Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"}, Case{0.1f, "0.1"}}) {
        EXPECT_EQ(BirdShopItemView::FormatStat(c.value), c.text) << c.value;
    }
}

}  // namespace
