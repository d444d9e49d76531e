#include "scene/ui/ShopScreenBuilder.h"

#include <string>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scene/ControlNames.h"
#include "scene/ui/ShopCardRow.h"
#include "scene/ui/SpriteSources.h"
#include "scene/ui/UiKit.h"
#include "ui/screens/BirdShopController.h"
#include "ui/shop/BirdShopItemView.h"
#include "ui/shop/CageRelease.h"

namespace brimble::scene {

namespace {

// Light, so that the red of a price the player cannot pay yet reads as well as the white.
constexpr engine::Color kPricePill{0.97f, 0.95f, 1.0f, 1.0f};

// A card's lengths, laid out at full size, times the row's scale.
struct CardScale {
    float s = 1.0f;
    engine::Vec2 operator()(engine::Vec2 v) const { return {v.x * s, v.y * s}; }
    float operator()(float v) const { return v * s; }
};

// The middle of stat row `row` of the card's art (0 is the top one).
constexpr float StatY(int row) {
    return -20.0f - 48.0f * float(row);
}

// One stat in a row of the card's art: its name at the left, the value the card fills in at
// the right.
engine::Label& Stat(engine::Engine& engine, engine::SceneObject& card, CardScale k,
                    const std::string& name, const std::string& caption, int row) {
    constexpr engine::Vec2 kSize{248, 40};
    UiKit::Print(engine, name + "Caption", card, caption, k(UiKit::SmallSize), k({0, StatY(row)}),
                 k(kSize), engine::TextAlignment::Left);
    return UiKit::Print(engine, name, card, "", k(UiKit::SmallSize), k({0, StatY(row)}), k(kSize),
                        engine::TextAlignment::Right);
}

void Card(engine::Engine& engine, engine::SceneObject& screen, data::Bird bird,
          const ShopCardRow& row, std::size_t index) {
    const CardScale k{row.Scale()};
    const std::string name(data::ToString(bird));
    engine::SceneObject& card =
        UiKit::Box(engine, controls::ShopCard(bird), screen, {row.X(index), -40}, row.Size());
    ui::BirdShopItemView::Parts parts;
    parts.birdSprites = SpriteSources::ShopBirds();
    parts.cagedBirdSprites = SpriteSources::ShopCagedBirds();
    parts.panel = "card_panel";
    parts.selectedPanel = "card_panel_selected";
    parts.panelImage = &card.AddComponent<engine::Image>("card_panel");
    UiKit::Text(engine, "ShopName" + name, card, name, k(UiKit::SmallSize + 2), k({0, 255}),
                k({280, 56}));

    // The bird behind bars with its price until it is bought, then free.
    parts.availablePanel = &UiKit::Fill(engine, "ShopAvailable" + name, card);
    parts.cagedImage = &UiKit::Picture(engine, "ShopCaged" + name, *parts.availablePanel, "",
                                       k({0, 142}), k({230, 170}));
    engine::SceneObject& price = UiKit::Box(engine, "ShopPricePanel" + name, *parts.availablePanel,
                                            k({0, 24}), k({200, 54}));
    price.AddComponent<engine::Image>("ui_button_grey").SetColor(kPricePill);
    UiKit::Picture(engine, "ShopPriceIcon" + name, price, "icon_coin", k({-62, 0}), k({42, 42}));
    parts.priceText =
        &UiKit::Text(engine, controls::ShopPrice(bird), price, "0", k(UiKit::SmallSize), k({22, 0}),
                     k({120, 50}), engine::TextAlignment::Left);
    parts.purchasedPanel = &UiKit::Fill(engine, "ShopPurchased" + name, card);
    parts.birdImage = &UiKit::Picture(engine, "ShopBird" + name, *parts.purchasedPanel, "",
                                      k({0, 142}), k({230, 170}));
    UiKit::Text(engine, "ShopOwned" + name, *parts.purchasedPanel, "Owned", k(UiKit::SmallSize),
                k({0, 24}), k({220, 54}));

    // Only what tells the birds apart. Hit points, fan and the coins factor are the same for
    // every bird (1, 0, 1): the card keeps them, unshown, and the space goes to the others.
    parts.ammoText = &Stat(engine, card, k, "ShopAmmo" + name, "Droppings", 0);
    parts.reloadText = &Stat(engine, card, k, "ShopReload" + name, "Reload (s)", 1);
    engine::SceneObject& same = UiKit::Fill(engine, "ShopSameForEveryBird" + name, card);
    parts.hitPointsText = &Stat(engine, same, k, "ShopHitPoints" + name, "Hit points", 2);
    parts.fanAttackText = &Stat(engine, same, k, "ShopFanAttack" + name, "Fan", 3);
    parts.coinsMultiplierText = &Stat(engine, same, k, "ShopCoinsMultiplier" + name, "Coins x", 4);
    same.SetActive(false);

    // A thumb's height on the smallest phone.
    constexpr engine::Vec2 kButton{230, 128};
    parts.buyButton = &UiKit::PushButton(engine, controls::ShopBuyButton(bird), card,
                                         "ui_button_green", k({0, -176}), k(kButton), "", "Buy");
    parts.useButton = &UiKit::PushButton(engine, controls::ShopUseButton(bird), card,
                                         "ui_button_blue", k({0, -176}), k(kButton), "", "Use");
    // Over everything else on the card, catching no presses.
    parts.selectedImage = &UiKit::Picture(engine, "ShopSelected" + name, card,
                                          "card_selected_marker", {0, 0}, row.Size());
    ui::CageRelease::Parts release{
        nullptr, parts.cagedImage, parts.birdImage,
        &UiKit::Picture(engine, "ShopOpenedCage" + name, card, "", k({0, 142}), k({230, 170}))};
    release.view = &card.AddComponent<ui::BirdShopItemView>(bird, std::move(parts));
    card.AddComponent<ui::CageRelease>(release);
}

}  // namespace

void ShopScreenBuilder::Build(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("BirdShopScreen", &root.GetTransform());
    UiKit::Shade(engine, screen).SetColor({0.1f, 0.08f, 0.2f, 0.85f});
    UiKit::Text(engine, "ShopTitleText", screen, "Bird Shop", UiKit::TitleSize, {0, 440},
                {800, 120});
    ui::BirdShopController::Parts parts;
    parts.coinsText = &UiKit::CoinCounter(engine, controls::ShopCoinsText, screen, {-740, 460});
    parts.closeButton = &UiKit::PushButton(engine, controls::ShopCloseButton, screen,
                                           "ui_button_round", {820, 440}, {160, 160}, "icon_close");
    const auto birds = data::EnumValues<data::Bird>();
    const ShopCardRow row(birds.size());
    for (std::size_t i = 0; i < birds.size(); ++i) Card(engine, screen, birds[i], row, i);
    screen.AddComponent<ui::BirdShopController>(parts);
}

}  // namespace brimble::scene
