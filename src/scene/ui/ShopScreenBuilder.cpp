#include "scene/ui/ShopScreenBuilder.h"

#include <string>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/ui/UiKit.h"
#include "ui/screens/BirdShopController.h"
#include "ui/shop/BirdShopItemView.h"

namespace brimble::scene {

namespace {

constexpr platform::Vec2 kCardSize{320, 560};
constexpr float kCardStep = 360.0f;
// Light, so that the red of a price the player cannot pay yet reads as well as the white.
constexpr platform::Color kPricePill{0.97f, 0.95f, 1.0f, 1.0f};

data::SpriteSource BirdSprites(const std::string& suffix) {
    data::SpriteSource sprites;
    for (data::Bird bird : data::EnumValues<data::Bird>()) {
        const std::string name(data::ToString(bird));
        sprites.sprites.push_back({name, "shop_" + name + suffix});
    }
    return sprites;
}

// One stat in a row of the card's art, between `left` and `right`: its name at the left,
// the value the card fills in at the right.
platform::Label& Stat(platform::Engine& engine, platform::SceneObject& card,
                      const std::string& name, const std::string& caption, float y,
                      float left = -124.0f, float right = 124.0f) {
    constexpr float kSize = 27.0f;
    const float width = right - left - 20.0f;
    const float centre = (left + right) / 2.0f;
    UiKit::Print(engine, name + "Caption", card, caption, kSize, {centre, y}, {width, 34},
                 platform::TextAlignment::Left);
    return UiKit::Print(engine, name, card, "", kSize, {centre, y}, {width, 34},
                        platform::TextAlignment::Right);
}

void Card(platform::Engine& engine, platform::SceneObject& screen, data::Bird bird, float x) {
    const std::string name(data::ToString(bird));
    platform::SceneObject& card =
        UiKit::Box(engine, "ShopCard" + name, screen, {x, -40}, kCardSize);
    ui::BirdShopItemView::Parts parts;
    parts.birdSprites = BirdSprites("");
    parts.cagedBirdSprites = BirdSprites("_caged");
    parts.panel = "card_panel";
    parts.selectedPanel = "card_panel_selected";
    parts.panelImage = &card.AddComponent<platform::Image>("card_panel");
    UiKit::Text(engine, "ShopName" + name, card, name, UiKit::SmallSize + 2, {0, 235}, {280, 56});

    // The bird behind bars with its price until it is bought, then free.
    parts.availablePanel = &UiKit::Fill(engine, "ShopAvailable" + name, card);
    parts.cagedImage = &UiKit::Picture(engine, "ShopCaged" + name, *parts.availablePanel, "",
                                       {0, 122}, {230, 170});
    platform::SceneObject& price =
        UiKit::Box(engine, "ShopPricePanel" + name, *parts.availablePanel, {0, 4}, {200, 54});
    price.AddComponent<platform::Image>("ui_button_grey").SetColor(kPricePill);
    UiKit::Picture(engine, "ShopPriceIcon" + name, price, "icon_coin", {-62, 0}, {42, 42});
    parts.priceText = &UiKit::Text(engine, "ShopPrice" + name, price, "0", UiKit::SmallSize,
                                   {22, 0}, {120, 50}, platform::TextAlignment::Left);
    parts.purchasedPanel = &UiKit::Fill(engine, "ShopPurchased" + name, card);
    parts.birdImage =
        &UiKit::Picture(engine, "ShopBird" + name, *parts.purchasedPanel, "", {0, 122}, {230, 170});
    UiKit::Text(engine, "ShopOwned" + name, *parts.purchasedPanel, "Owned", UiKit::SmallSize,
                {0, 4}, {220, 54});

    parts.hitPointsText = &Stat(engine, card, "ShopHitPoints" + name, "Hit points", -38);
    parts.ammoText = &Stat(engine, card, "ShopAmmo" + name, "Droppings", -84);
    parts.reloadText = &Stat(engine, card, "ShopReload" + name, "Reload (s)", -130);
    parts.fanAttackText = &Stat(engine, card, "ShopFanAttack" + name, "Fan", -176, -124, -4);
    parts.coinsMultiplierText =
        &Stat(engine, card, "ShopCoinsMultiplier" + name, "Coins x", -176, 4, 124);

    parts.buyButton = &UiKit::PushButton(engine, "ShopBuyButton" + name, card, "ui_button_green",
                                         {0, -228}, {230, 62}, "", "Buy");
    parts.useButton = &UiKit::PushButton(engine, "ShopUseButton" + name, card, "ui_button_blue",
                                         {0, -228}, {230, 62}, "", "Use");
    // Over everything else on the card, catching no presses.
    parts.selectedImage = &UiKit::Picture(engine, "ShopSelected" + name, card,
                                          "card_selected_marker", {0, 0}, kCardSize);
    card.AddComponent<ui::BirdShopItemView>(bird, std::move(parts));
}

}  // namespace

void ShopScreenBuilder::Build(platform::Engine& engine, platform::SceneObject& root) {
    platform::SceneObject& screen = engine.CreateObject("BirdShopScreen", &root.GetTransform());
    UiKit::Shade(engine, screen).SetColor({0.1f, 0.08f, 0.2f, 0.85f});
    UiKit::Text(engine, "ShopTitleText", screen, "Bird Shop", UiKit::TitleSize, {0, 440},
                {800, 120});
    ui::BirdShopController::Parts parts;
    parts.coinsText = &UiKit::CoinCounter(engine, "ShopCoinsText", screen, {-740, 460});
    parts.closeButton = &UiKit::PushButton(engine, "ShopCloseButton", screen, "ui_button_round",
                                           {820, 440}, {160, 160}, "icon_close");
    const auto birds = data::EnumValues<data::Bird>();
    const float first = -kCardStep * float(birds.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < birds.size(); ++i)
        Card(engine, screen, birds[i], first + kCardStep * float(i));
    screen.AddComponent<ui::BirdShopController>(parts);
}

}  // namespace brimble::scene
