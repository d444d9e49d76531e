/*
 * Builds the win, lose and rate screens. PanelScreen gives the three their shade and panel; the
 * build methods then fill the panel and pass the collected pointers to the screen's controller.
 * The win screen also feeds a celebration, which shares the star pictures with WinStars and the
 * reward text with the controller, so those have to exist before it is put together.
 */
#include "scene/ui/ResultScreensBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "scene/ControlNames.h"
#include "scene/ui/UiKit.h"
#include "ui/fx/DropIn.h"
#include "ui/screens/LoseScreenController.h"
#include "ui/screens/RateScreenController.h"
#include "ui/screens/WinCelebration.h"
#include "ui/screens/WinScreenController.h"
#include "ui/screens/WinStars.h"

namespace brimble::scene {

namespace {

// Shared by the three screens, whose contents are placed by hand to fit it. The panel reaches 410
// below its centre, and the lowest pills, 140 high at y -300, end at -370, 40 above its edge.
constexpr engine::Vec2 kPanelSize{1000, 820};
constexpr engine::Vec2 kPillSize{460, 140};
// Used twice: for the coin counter and for the spot the flying coins head for, so the two cannot
// drift apart.
constexpr engine::Vec2 kWinCoinsAt{-740, 460};
constexpr int kFlyingCoins = 6;
constexpr int kConfettiPieces = 48;

// A shaded screen with its panel; returns the panel.
engine::SceneObject& PanelScreen(engine::Engine& engine, engine::SceneObject& screen,
                                 const std::string& prefix) {
    // The shade is created before the panel so that it lies behind it.
    UiKit::Shade(engine, screen);
    engine::SceneObject& panel = UiKit::Box(engine, prefix + "Panel", screen, {0, 0}, kPanelSize);
    panel.AddComponent<engine::Image>("ui_panel");
    return panel;
}

// A notice picture with its words under it, for the reasons a level fails. The words sit on
// the panel at text size: the picture's art leaves no room for words that size.
engine::SceneObject& Notice(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& panel, const std::string& picture,
                            const std::string& words) {
    // Both heights count from the panel's centre. The words hang on the picture, so their own y is
    // the difference, 0 - 150 = -150. The picture ends at 150 - 110 = 40 and the words, 70 high,
    // begin at 35, just under it.
    constexpr float kPictureY = 150.0f;
    constexpr float kWordsY = 0.0f;
    engine::Image& image = UiKit::Picture(engine, name, panel, picture, {0, kPictureY}, {440, 220});
    UiKit::Print(engine, name + "Text", image.Object(), words, UiKit::TextSize,
                 {0, kWordsY - kPictureY}, {900, 70});
    // The words are a child of the picture, so the caller shows or hides the whole notice through
    // this one object.
    return image.Object();
}

}  // namespace

void ResultScreensBuilder::BuildWin(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("WinScreen", &root.GetTransform());
    engine::SceneObject& panel = PanelScreen(engine, screen, "Win");
    ui::WinScreenController::Parts parts;
    parts.coinsText = &UiKit::CoinCounter(engine, controls::WinCoinsText, screen, kWinCoinsAt);
    parts.titleText = &UiKit::Text(engine, controls::WinTitleText, panel, "Level 1 Complete!",
                                   UiKit::TitleSize, {0, 310}, {920, 110});
    std::vector<engine::Image*> stars;
    // The row is centred on index 1, which suits three stars: x is -130, 0 and 130. The middle
    // star is 130 wide and stands at y 215, the outer two are 110 wide at y 195.
    for (int i = 0; i < ui::WinStars::MaxStars; ++i)
        stars.push_back(&UiKit::Picture(engine, controls::WinStar(i), panel, "icon_star",
                                        {float(i - 1) * 130.0f, 195.0f + (i == 1 ? 20.0f : 0.0f)},
                                        {i == 1 ? 130.0f : 110.0f, i == 1 ? 130.0f : 110.0f}));
    ui::WinCelebration::Parts celebration;
    // The celebration takes its copy first, because the next line moves the vector into WinStars.
    // Swapping the two would leave the celebration without its pictures.
    celebration.starImages = stars;
    celebration.stars = &panel.AddComponent<ui::WinStars>(std::move(stars));
    UiKit::Print(engine, "WinRewardCaption", panel, "Reward", UiKit::SmallSize, {0, 95}, {400, 50});
    // The flying coins start here too, so the icon and the coins are tied to one constant.
    constexpr engine::Vec2 kRewardIconAt{-80, 20};
    UiKit::Picture(engine, "WinRewardIcon", panel, "icon_coin", kRewardIconAt, {90, 90});
    // The box starts at x -10, 25 right of the coin icon's edge at -35, and the amount grows to
    // the right from there.
    parts.rewardText = &UiKit::Text(engine, controls::WinRewardText, panel, "0", UiKit::TitleSize,
                                    {115, 20}, {250, 100}, engine::TextAlignment::Left);
    parts.doubleRewardButton =
        &UiKit::PushButton(engine, controls::WinDoubleRewardButton, panel, "ui_button_orange",
                           {0, -130}, kPillSize, "icon_video", "Double it!");
    parts.nextButton = &UiKit::PushButton(engine, controls::WinNextButton, panel, "ui_button_green",
                                          {0, -300}, kPillSize, "icon_next", "Next");
    // The pill in this row reaches 230 to either side, and the round buttons at -360 and 360 begin
    // 285 from the centre, which leaves 55 between them.
    parts.closeButton =
        &UiKit::PushButton(engine, controls::WinCloseButton, panel, "ui_button_round", {-360, -300},
                           {150, 150}, "icon_home");
    parts.birdShopButton =
        &UiKit::PushButton(engine, controls::WinShopButton, panel, "ui_button_round", {360, -300},
                           {150, 150}, "icon_shop");
    // Passed without a move, because the celebration still reads the reward and coin texts from
    // these parts below.
    screen.AddComponent<ui::WinScreenController>(parts);

    // Over everything, catching no presses: the panel sits at the screen's centre, so its
    // places are the screen's.
    celebration.rewardText = parts.rewardText;
    // Climbs from the coin text to its direct parent, which has to be the object with the
    // counter's UIRect. Putting another object between the two in CoinCounter would break this
    // lookup.
    celebration.balance =
        parts.coinsText->Object().GetTransform().Parent()->Object().GetComponent<engine::UIRect>();
    // Holds only while PanelScreen puts the panel at {0, 0}: moving the panel would shift the
    // reward icon but not this start.
    celebration.coinsFrom = kRewardIconAt;
    // The counter's centre plus its icon's offset, so the coins head for the icon and not for the
    // middle of the counter.
    celebration.coinsTo = kWinCoinsAt + UiKit::CoinCounterIconAt;
    // The coins are made once with the screen and hang on it, after the panel, stacked on the
    // reward icon.
    for (int i = 0; i < kFlyingCoins; ++i)
        celebration.coins.push_back(&UiKit::Picture(engine, "WinFlyingCoin" + std::to_string(i),
                                                    screen, "icon_coin", kRewardIconAt, {80, 80}));
    for (int i = 0; i < kConfettiPieces; ++i)
        celebration.confetti.push_back(&UiKit::Picture(engine, "WinConfetti" + std::to_string(i),
                                                       screen, "", {0, 0}, {30, 16}));
    screen.AddComponent<ui::WinCelebration>(std::move(celebration));
}

void ResultScreensBuilder::BuildLose(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("LoseScreen", &root.GetTransform());
    engine::SceneObject& panel = PanelScreen(engine, screen, "Lose");
    // A lost level arrives with a thud, not a party.
    panel.AddComponent<ui::DropIn>();
    ui::LoseScreenController::Parts parts;
    parts.titleText = &UiKit::Text(engine, controls::LoseTitleText, panel, "Level 1 Failed",
                                   UiKit::TitleSize, {0, 320}, {920, 110});
    // Both notices take the same place on the panel, so they can only be read one at a time; the
    // controller receives each as a separate object.
    parts.noSwatObject =
        &Notice(engine, controls::LoseSwatNotice, panel, "notice_swat", "You hit the SWAT!");
    parts.outOfAmmoObject = &Notice(engine, controls::LoseOutOfAmmoNotice, panel,
                                    "notice_out_of_ammo", "Out of droppings!");
    // This button and the three after it stand where the win screen has its own four, at y -130
    // and -300.
    parts.continueButton =
        &UiKit::PushButton(engine, controls::LoseContinueButton, panel, "ui_button_orange",
                           {0, -130}, kPillSize, "icon_video", "Continue");
    parts.restartButton =
        &UiKit::PushButton(engine, controls::LoseRestartButton, panel, "ui_button_green", {0, -300},
                           kPillSize, "icon_restart", "Try again");
    parts.closeButton =
        &UiKit::PushButton(engine, controls::LoseCloseButton, panel, "ui_button_round",
                           {-360, -300}, {150, 150}, "icon_home");
    parts.birdShopButton =
        &UiKit::PushButton(engine, controls::LoseShopButton, panel, "ui_button_round", {360, -300},
                           {150, 150}, "icon_shop");
    screen.AddComponent<ui::LoseScreenController>(parts);
}

void ResultScreensBuilder::BuildRate(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("RateScreen", &root.GetTransform());
    engine::SceneObject& panel = PanelScreen(engine, screen, "Rate");
    UiKit::Text(engine, "RateTitleText", panel, "Enjoying Brimble?", UiKit::TitleSize, {0, 300},
                {920, 110});
    // The loop below centres the row on index 2, which suits five stars: x runs -300, -150, 0,
    // 150, 300, and a width of 130 leaves 20 between neighbours. The buttons go into the list from
    // left to right.
    ui::RateScreenController::Parts parts;
    // Any star rates, as the rate button does; each is a thumb's tap on the smallest phone.
    for (int i = 0; i < controls::RateStars; ++i)
        parts.starButtons.push_back(&UiKit::PushButton(engine, controls::RateStar(i), panel,
                                                       "icon_star", {float(i - 2) * 150.0f, 150.0f},
                                                       {130, 130}, ""));
    UiKit::Print(engine, "RateText", panel, "A few stars help us make more levels!",
                 UiKit::SmallSize + 2, {0, 20}, {900, 80});
    parts.rateButton = &UiKit::PushButton(engine, controls::RateButton, panel, "ui_button_green",
                                          {0, -140}, kPillSize, "icon_star", "Rate");
    // Here the close button is a full pill with a word on it, placed 160 below the rate button,
    // which leaves 20 between them.
    parts.closeButton = &UiKit::PushButton(engine, controls::RateCloseButton, panel,
                                           "ui_button_grey", {0, -300}, kPillSize, "", "Later");
    screen.AddComponent<ui::RateScreenController>(parts);
}

}  // namespace brimble::scene
