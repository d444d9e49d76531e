#include "scene/ui/ShopScreenBuilder.h"

#include <string>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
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

data::SpriteSource BirdSprites(const std::string& suffix) {
    data::SpriteSource sprites;
    for (data::Bird bird : data::EnumValues<data::Bird>()) {
        const std::string name(data::ToString(bird));
        sprites.sprites.push_back({name, "shop_" + name + suffix});
    }
    return sprites;
}

// One stat: its name on the left, the value the card fills in on the right.
platform::Label& Stat(platform::Engine& engine, platform::SceneObject& card,
                      const std::string& name, const std::string& caption, float y) {
    const float size = UiKit::SmallSize - 8;
    UiKit::Text(engine, name + "Caption", card, caption, size, {-20, y}, {240, 34},
                platform::TextAlignment::Left);
    return UiKit::Text(engine, name, card, "", size, {100, y}, {100, 34},
                       platform::TextAlignment::Right);
}

void Card(platform::Engine& engine, platform::SceneObject& screen, data::Bird bird, float x) {
    const std::string name(data::ToString(bird));
    platform::SceneObject& card = UiKit::Box(engine, "ShopCard" + name, screen, {x, -40},
                                             kCardSize);
    ui::BirdShopItemView::Parts parts;
    parts.birdSprites = BirdSprites("");
    parts.cagedBirdSprites = BirdSprites("_caged");
    parts.panel = "card_panel";
    parts.selectedPanel = "card_panel_selected";
    parts.panelImage = &card.AddComponent<platform::Image>("card_panel");
    parts.selectedImage = &UiKit::Picture(engine, "ShopSelected" + name, card,
                                          "card_selected_marker", {0, 0}, kCardSize);
    UiKit::Text(engine, "ShopName" + name, card, name, UiKit::SmallSize + 2, {0, 235},
                {300, 56});

    // The bird behind bars with its price until it is bought, then free.
    parts.availablePanel = &UiKit::Fill(engine, "ShopAvailable" + name, card);
    parts.cagedImage = &UiKit::Picture(engine, "ShopCaged" + name, *parts.availablePanel, "",
                                       {0, 105}, {260, 220});
    UiKit::Picture(engine, "ShopPriceIcon" + name, *parts.availablePanel, "icon_coin",
                   {-70, -25}, {56, 56});
    parts.priceText = &UiKit::Text(engine, "ShopPrice" + name, *parts.availablePanel, "0",
                                   UiKit::SmallSize + 4, {30, -25}, {150, 56},
                                   platform::TextAlignment::Left);
    parts.purchasedPanel = &UiKit::Fill(engine, "ShopPurchased" + name, card);
    parts.birdImage = &UiKit::Picture(engine, "ShopBird" + name, *parts.purchasedPanel, "",
                                      {0, 105}, {260, 220});
    UiKit::Text(engine, "ShopOwned" + name, *parts.purchasedPanel, "Owned", UiKit::SmallSize,
                {0, -25}, {250, 56});

    parts.hitPointsText = &Stat(engine, card, "ShopHitPoints" + name, "Hit points", -68);
    parts.ammoText = &Stat(engine, card, "ShopAmmo" + name, "Droppings", -100);
    parts.reloadText = &Stat(engine, card, "ShopReload" + name, "Reload (s)", -132);
    parts.fanAttackText = &Stat(engine, card, "ShopFanAttack" + name, "Fan attack", -164);
    parts.coinsMultiplierText = &Stat(engine, card, "ShopCoinsMultiplier" + name, "Coins x",
                                      -196);

    parts.buyButton = &UiKit::PushButton(engine, "ShopBuyButton" + name, card, "ui_button_green",
                                         {0, -240}, {260, 80}, "", "Buy");
    parts.useButton = &UiKit::PushButton(engine, "ShopUseButton" + name, card, "ui_button_blue",
                                         {0, -240}, {260, 80}, "", "Use");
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
