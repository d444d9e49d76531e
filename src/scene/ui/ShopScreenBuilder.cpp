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

// One stat in a row of the card's art, between `left` and `right`: its name at the left,
// the value the card fills in at the right.
engine::Label& Stat(engine::Engine& engine, engine::SceneObject& card, CardScale k,
                    const std::string& name, const std::string& caption, float y,
                    float left = -124.0f, float right = 124.0f) {
    constexpr float kSize = 27.0f;
    const float width = right - left - 20.0f;
    const float centre = (left + right) / 2.0f;
    UiKit::Print(engine, name + "Caption", card, caption, k(kSize), k({centre, y}), k({width, 34}),
                 engine::TextAlignment::Left);
    return UiKit::Print(engine, name, card, "", k(kSize), k({centre, y}), k({width, 34}),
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
    UiKit::Text(engine, "ShopName" + name, card, name, k(UiKit::SmallSize + 2), k({0, 235}),
                k({280, 56}));

    // The bird behind bars with its price until it is bought, then free.
    parts.availablePanel = &UiKit::Fill(engine, "ShopAvailable" + name, card);
    parts.cagedImage = &UiKit::Picture(engine, "ShopCaged" + name, *parts.availablePanel, "",
                                       k({0, 122}), k({230, 170}));
    engine::SceneObject& price =
        UiKit::Box(engine, "ShopPricePanel" + name, *parts.availablePanel, k({0, 4}), k({200, 54}));
    price.AddComponent<engine::Image>("ui_button_grey").SetColor(kPricePill);
    UiKit::Picture(engine, "ShopPriceIcon" + name, price, "icon_coin", k({-62, 0}), k({42, 42}));
    parts.priceText =
        &UiKit::Text(engine, controls::ShopPrice(bird), price, "0", k(UiKit::SmallSize), k({22, 0}),
                     k({120, 50}), engine::TextAlignment::Left);
    parts.purchasedPanel = &UiKit::Fill(engine, "ShopPurchased" + name, card);
    parts.birdImage = &UiKit::Picture(engine, "ShopBird" + name, *parts.purchasedPanel, "",
                                      k({0, 122}), k({230, 170}));
    UiKit::Text(engine, "ShopOwned" + name, *parts.purchasedPanel, "Owned", k(UiKit::SmallSize),
                k({0, 4}), k({220, 54}));

    parts.hitPointsText = &Stat(engine, card, k, "ShopHitPoints" + name, "Hit points", -38);
    parts.ammoText = &Stat(engine, card, k, "ShopAmmo" + name, "Droppings", -84);
    parts.reloadText = &Stat(engine, card, k, "ShopReload" + name, "Reload (s)", -130);
    parts.fanAttackText = &Stat(engine, card, k, "ShopFanAttack" + name, "Fan", -176, -124, -4);
    parts.coinsMultiplierText =
        &Stat(engine, card, k, "ShopCoinsMultiplier" + name, "Coins x", -176, 4, 124);

    parts.buyButton = &UiKit::PushButton(engine, controls::ShopBuyButton(bird), card,
                                         "ui_button_green", k({0, -228}), k({230, 62}), "", "Buy");
    parts.useButton = &UiKit::PushButton(engine, controls::ShopUseButton(bird), card,
                                         "ui_button_blue", k({0, -228}), k({230, 62}), "", "Use");
    // Over everything else on the card, catching no presses.
    parts.selectedImage = &UiKit::Picture(engine, "ShopSelected" + name, card,
                                          "card_selected_marker", {0, 0}, row.Size());
    card.AddComponent<ui::BirdShopItemView>(bird, std::move(parts));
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
