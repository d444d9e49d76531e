/*
 * Builds the lobby, goal and game screens. A build method hangs a new screen object under the
 * root, lets UiKit and the local helpers create its pictures, texts and buttons, and notes
 * pointers to them in the controller's Parts. The controller is added at the end, because it takes
 * the filled Parts in its constructor. Places count from the parent's centre with y upwards, so a
 * child's numbers depend on the object it hangs on.
 */
#include "scene/ui/PlayScreensBuilder.h"

#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/SpriteSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scene/ControlNames.h"
#include "scene/ui/SpriteSources.h"
#include "scene/ui/UiKit.h"
#include "ui/fx/Pop.h"
#include "ui/fx/Wobble.h"
#include "ui/screens/DropCoach.h"
#include "ui/screens/GameScreenController.h"
#include "ui/screens/GoalScreenController.h"
#include "ui/screens/LobbyScreenController.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/CooldownShade.h"
#include "ui/widgets/SkeletalGraphic.h"
#include "ui/widgets/TapHintAnimations.h"
#include "ui/widgets/TapHintController.h"
#include "ui/widgets/TouchButton.h"

namespace brimble::scene {

namespace {

// A round control that reports being held rather than clicked.
ui::TouchButton& HoldButton(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, engine::Vec2 position, float size,
                            const std::string& icon) {
    // Put together by hand because UiKit::PushButton yields an engine::Button, while the boost
    // control needs a TouchButton on its object.
    engine::SceneObject& object = UiKit::Box(engine, name, parent, position, {size, size});
    object.AddComponent<engine::Image>("ui_button_round");
    auto& button = object.AddComponent<ui::TouchButton>();
    // The icon takes 0.6 of the button's size: the boost button's 220 gives a picture of 132 by
    // 132.
    UiKit::Picture(engine, name + "Icon", object, icon, {0, 0}, {size * 0.6f, size * 0.6f});
    return button;
}

// The drop button stays solid while the bird reloads; a dark disc over it shrinks away instead.
ui::CooldownShade& ShootCooldown(engine::Engine& engine, engine::Button& button) {
    // Has to match the size BuildGameScreen gives the drop button, or the disc no longer covers
    // it. The picture and the CooldownShade both take it from here.
    constexpr engine::Vec2 kSize{300, 300};
    // Works on a copy of the button's colours and writes it back, so that only the disabled tint
    // changes and the other states keep theirs.
    engine::SelectableColors colors = button.Colors();
    colors.disabled = {0.85f, 0.85f, 0.85f, 1.0f};
    button.SetColors(colors);
    // A child of the button with the same round art, so the disc follows the button and shares its
    // outline.
    engine::Image& shade = UiKit::Picture(engine, controls::GameShootCooldown, button.Object(),
                                          "ui_button_round", {0, 0}, kSize);
    shade.SetColor({0.05f, 0.03f, 0.1f, 0.55f});
    return shade.Object().AddComponent<ui::CooldownShade>(kSize);
}

// The hand tapping over a ripple, pointing at `position`; starts switched off.
ui::TapHintController& TapHint(engine::Engine& engine, engine::SceneObject& parent,
                               engine::Vec2 position) {
    // The box carries the graphic and the controller, and both pictures are its children, so
    // switching this one object shows or hides the whole hint.
    engine::SceneObject& hint = UiKit::Box(engine, controls::TapHint, parent, position, {200, 200});
    // Neither picture may catch the press meant for the button under them.
    engine::Image& ring =
        UiKit::Picture(engine, "TapHintRing", hint, "tap_ring", {0, 0}, {200, 200});
    // The hand stands 40 right of the ring's centre and 70 below it; the ring is the picture that
    // marks `position` itself.
    engine::Image& hand =
        UiKit::Picture(engine, "TapHintHand", hint, "tap_hand", {40, -70}, {200, 200});
    // The list names the hand first and the ring second, the reverse of the order they are created
    // in.
    auto& graphic = hint.AddComponent<ui::SkeletalGraphic>(
        std::vector<engine::Image*>{&hand, &ring}, ui::TapHintAnimations::Build());
    auto& controller = hint.AddComponent<ui::TapHintController>(&graphic);
    hint.SetActive(false);
    return controller;
}

// A figure the goal card warns of, with its red badge at its top right.
engine::SceneObject& GoalFigure(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& panel, const std::string& picture,
                                engine::Vec2 position, const std::string& badge) {
    constexpr engine::Color kBadgeRed{0.93f, 0.2f, 0.22f, 1.0f};
    // The badge hangs on the figure, so switching off the returned object takes the badge with it.
    // The figure reaches 65 from its centre, so {58, 48} puts the badge's centre just inside the
    // top right corner.
    engine::Image& figure = UiKit::Picture(engine, name, panel, picture, position, {130, 130});
    engine::Label& mark = UiKit::Text(engine, name + "Badge", figure.Object(), badge,
                                      UiKit::TextSize + 8, {58, 48}, {100, 80});
    mark.SetColor(kBadgeRed);
    return figure.Object();
}

}  // namespace

void PlayScreensBuilder::BuildLobby(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("LobbyScreen", &root.GetTransform());
    UiKit::Picture(engine, "LobbyLogo", screen, "logo", {0, 110}, {780, 260});
    ui::LobbyScreenController::Parts parts;
    // The win and shop screens place their coin counters at the same {-740, 460}; move all three
    // together to keep the balance in one spot.
    parts.coinsText = &UiKit::CoinCounter(engine, controls::LobbyCoinsText, screen, {-740, 460});
    parts.levelText = &UiKit::Text(engine, controls::LobbyLevelText, screen, "Level 1",
                                   UiKit::TextSize + 8, {0, -165}, {520, 90});
    parts.settingsButton =
        &UiKit::PushButton(engine, controls::LobbySettingsButton, screen, "ui_button_round",
                           {820, 440}, {160, 160}, "icon_settings");
    parts.birdShopButton =
        &UiKit::PushButton(engine, controls::LobbyShopButton, screen, "ui_button_blue",
                           {-690, -400}, {380, 140}, "icon_shop", "Birds");
    parts.startCountModeButton =
        &UiKit::PushButton(engine, controls::LobbyStartButton, screen, "ui_button_green", {0, -340},
                           {520, 170}, "icon_play", "Play");
    screen.AddComponent<ui::LobbyScreenController>(parts);
}

void PlayScreensBuilder::BuildGoal(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("GoalScreen", &root.GetTransform());
    // The panel sits 20 above the screen's centre and its children count from the panel: the level
    // text at y 275 stands at 295 on the screen.
    engine::SceneObject& panel = UiKit::Box(engine, "GoalPanel", screen, {0, 20}, {900, 720});
    panel.AddComponent<engine::Image>("ui_panel");
    ui::GoalScreenController::Parts parts;
    parts.levelText = &UiKit::Text(engine, controls::GoalLevelText, panel, "Level 1",
                                   UiKit::TitleSize, {0, 275}, {820, 100});
    UiKit::Print(engine, "GoalTitleText", panel, "Your goal", UiKit::TextSize, {0, 190}, {700, 70});
    parts.goalSprites = SpriteSources::Goals();
    parts.goalImage =
        &UiKit::Picture(engine, controls::GoalImage, panel, "", {-110, 25}, {250, 250});
    // The box runs from x 35 to 315 and the text is left aligned, so the count starts 20 right of
    // the goal picture, which ends at 15, however many digits it has.
    parts.goalText = &UiKit::Text(engine, controls::GoalText, panel, "x0", 110.0f, {175, 25},
                                  {280, 200}, engine::TextAlignment::Left);
    // Up to three short lines: what would surprise a new player in this level.
    parts.hintText = &UiKit::Print(engine, controls::GoalHintText, panel, "", UiKit::SmallSize + 4,
                                   {0, -220}, {820, 190});
    // The two figures flank the goal on its own row, y 25. This one spans x -395 to -265, clear of
    // the picture's left edge at -235; the other spans 295 to 425, inside the panel's half width
    // of 450.
    parts.policeFigure =
        &GoalFigure(engine, controls::GoalPoliceFigure, panel, "goal_policeman", {-330, 25}, "-1");
    parts.swatFigure =
        &GoalFigure(engine, controls::GoalSwatFigure, panel, "goal_swat", {360, 25}, "X");
    // The parts carry the goal sprites and are moved into the controller, so nothing may read them
    // after this line.
    screen.AddComponent<ui::GoalScreenController>(std::move(parts));
}

void PlayScreensBuilder::BuildGameScreen(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("GameScreen", &root.GetTransform());
    ui::GameScreenController::Parts parts;
    parts.goalSprites = SpriteSources::Goals();

    // The picture and the count hang on the pill and are placed from its centre, so moving the
    // pill moves the whole counter.
    engine::SceneObject& goal =
        UiKit::Pill(engine, "GameGoalPanel", screen, {-730, 440}, {380, 150});
    parts.goalImage =
        &UiKit::Picture(engine, controls::GameGoalImage, goal, "", {-110, 0}, {130, 130});
    parts.goalText = &UiKit::Text(engine, controls::GameGoalText, goal, "0/0", UiKit::TextSize + 8,
                                  {60, 0}, {200, 120}, engine::TextAlignment::Left);
    // Two separate effects on nested objects: this one sits on the whole pill, the next on the
    // goal picture inside it, so the controller has a pointer to each.
    parts.goalPop = &goal.AddComponent<ui::Pop>(0.12f);
    parts.goalFacePop = &parts.goalImage->Object().AddComponent<ui::Pop>(0.35f);

    // This pill spans x -510 to -210 and the goal pill ends at -540, which leaves 30 between them.
    // Widening either has to keep that gap.
    engine::SceneObject& ammo =
        UiKit::Pill(engine, "GameAmmoPanel", screen, {-360, 440}, {300, 150});
    UiKit::Picture(engine, "GameAmmoIcon", ammo, "icon_bomb", {-80, 0}, {96, 96});
    parts.ammoCountText =
        &UiKit::Text(engine, controls::GameAmmoText, ammo, "0", UiKit::TextSize + 8, {50, 0},
                     {160, 120}, engine::TextAlignment::Left);
    parts.ammoPop = &ammo.AddComponent<ui::Pop>(0.15f);

    parts.settingsButton =
        &UiKit::PushButton(engine, controls::GameSettingsButton, screen, "ui_button_round",
                           {820, 440}, {160, 160}, "icon_settings");
    parts.turnButton = &UiKit::PushButton(engine, controls::GameTurnButton, screen,
                                          "ui_button_round", {-780, -360}, {220, 220}, "icon_turn");
    // The same size and row as the turn button: centres 260 apart and 220 wide, the two leave 40
    // between them.
    parts.boostButton =
        &HoldButton(engine, controls::GameBoostButton, screen, {-520, -360}, 220.0f, "icon_boost");
    // Boosting lasts as long as the press: say so, under the button; at a keyboard each
    // button also names its key.
    const bool keys = engine::Device::Instance().HasKeyboard();
    // The button reaches 110 below its centre and this text, 50 high at -135, starts right there.
    // Without a keyboard it still says that the button must be held.
    UiKit::Text(engine, "GameBoostHoldText", parts.boostButton->Object(),
                keys ? "Shift (hold)" : "Hold", UiKit::SmallSize, {0, -135}, {300, 50});
    if (keys)
        UiKit::Text(engine, "GameTurnKeyText", parts.turnButton->Object(), "Arrows",
                    UiKit::SmallSize, {0, -135}, {260, 50});
    // A turn has its own sound (a swoop).
    parts.turnButton->Object().GetComponent<ui::ClickSound>()->SetEnabled(false);
    parts.shootButton = &UiKit::PushButton(engine, controls::GameShootButton, screen,
                                           "ui_button_round", {730, -330}, {300, 300}, "icon_drop");
    // A drop has its own sound.
    parts.shootButton->Object().GetComponent<ui::ClickSound>()->SetEnabled(false);
    // Comes after PushButton has made the button and its icon, so that the disc lies over both.
    parts.shootCooldown = &ShootCooldown(engine, *parts.shootButton);
    parts.shootWobble = &parts.shootButton->Object().AddComponent<ui::Wobble>();
    // The hint hangs on the screen and not on the button, so it has to repeat the button's {730,
    // -330}; move the two together.
    parts.tapHint = &TapHint(engine, screen, {730, -330});
    // Stands above the drop button: the button's top edge is at -330 + 150 = -180 and the text's
    // lower edge at -130 - 40 = -170.
    engine::Label& dropNow =
        UiKit::Text(engine, controls::GameDropNowText, screen, ui::DropCoach::Words,
                    UiKit::TextSize, {730, -130}, {420, 80});
    // The coach sits on the screen and is given the text's object, so switching that object off
    // leaves the coach's own object on.
    screen.AddComponent<ui::DropCoach>(&dropNow.Object());
    // The drop button reaches 150 below its centre, so its key name goes to -175 where the smaller
    // buttons use -135.
    if (keys)
        UiKit::Text(engine, "GameShootKeyText", parts.shootButton->Object(), "Space",
                    UiKit::SmallSize, {0, -175}, {300, 50});
    // Added once all the parts are filled in, the tap hint and the cooldown included; the parts
    // are moved from here and must not be read again.
    screen.AddComponent<ui::GameScreenController>(std::move(parts));
}

}  // namespace brimble::scene
