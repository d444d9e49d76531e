/*
 * Builds the settings screen: a shaded panel with three switches, a share button and the version
 * line. The local Switch turns a push button into a two-picture toggle, and Build collects the
 * toggles, buttons and version text into the Parts that the controller, added last, receives.
 */
#include "scene/ui/SettingsScreenBuilder.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scene/ControlNames.h"
#include "scene/ui/UiKit.h"
#include "ui/screens/SettingsScreenController.h"
#include "ui/widgets/ToggleButton.h"

namespace brimble::scene {

namespace {

// A round switch showing `iconOn` or `iconOff`, with its caption below. The stored settings
// default to on, and so does the switch.
ui::ToggleButton& Switch(engine::Engine& engine, const std::string& name,
                         engine::SceneObject& panel, float x, const std::string& iconOn,
                         const std::string& iconOff, const std::string& caption) {
    // The button is made without an icon of its own, because the two state pictures added below
    // take that place.
    engine::Button& button =
        UiKit::PushButton(engine, name, panel, "ui_button_round", {x, 90}, {200, 200}, "");
    // Starts as on; the picture left visible below has to agree with this value.
    auto& toggle = button.Object().AddComponent<ui::ToggleButton>(true);
    toggle.onGraphic =
        &UiKit::Picture(engine, name + "On", button.Object(), iconOn, {0, 0}, {120, 120});
    toggle.offGraphic =
        &UiKit::Picture(engine, name + "Off", button.Object(), iconOff, {0, 0}, {120, 120});
    // Both pictures stand on the same spot, so the off one is hidden to match the starting state.
    toggle.offGraphic->Object().SetActive(false);
    // The caption hangs on the panel and repeats the button's x. The button ends at 90 - 100 = -10
    // and the caption, 60 high, begins at -20.
    UiKit::Print(engine, name + "Caption", panel, caption, UiKit::SmallSize, {x, -50}, {260, 60});
    return toggle;
}

}  // namespace

void SettingsScreenBuilder::Build(engine::Engine& engine, engine::SceneObject& root) {
    engine::SceneObject& screen = engine.CreateObject("SettingsScreen", &root.GetTransform());
    UiKit::Shade(engine, screen);
    engine::SceneObject& panel = UiKit::Box(engine, "SettingsPanel", screen, {0, 0}, {1000, 760});
    panel.AddComponent<engine::Image>("ui_panel");
    UiKit::Text(engine, "SettingsTitleText", panel, "Settings", UiKit::TitleSize, {0, 280},
                {700, 110});

    ui::SettingsScreenController::Parts parts;
    parts.closeButton = &UiKit::PushButton(engine, controls::SettingsCloseButton, panel,
                                           "ui_button_round", {430, 310}, {140, 140}, "icon_close");
    // The switches stand 280 apart: at 200 wide they leave 80 between them, and their captions,
    // 260 wide, leave 20. A longer caption has little room to grow.
    parts.soundButton = &Switch(engine, controls::SettingsSoundToggle, panel, -280, "icon_sound_on",
                                "icon_sound_off", "Sound");
    parts.musicButton = &Switch(engine, controls::SettingsMusicToggle, panel, 0, "icon_music_on",
                                "icon_music_off", "Music");
    parts.hapticsButton = &Switch(engine, controls::SettingsHapticsToggle, panel, 280,
                                  "icon_haptics_on", "icon_haptics_off", "Vibration");
    parts.shareButton =
        &UiKit::PushButton(engine, controls::SettingsShareButton, panel, "ui_button_blue",
                           {0, -190}, {460, 140}, "icon_share", "Share");
    // The caption is right aligned and ends at x -10, the version is left aligned and starts at
    // 10, so the pair meets around the centre with a gap of 20 whatever the version's length.
    UiKit::Print(engine, "SettingsVersionCaption", panel, "Version", UiKit::SmallSize, {-110, -310},
                 {200, 50}, engine::TextAlignment::Right);
    parts.versionText =
        &UiKit::Print(engine, controls::SettingsVersionText, panel, "", UiKit::SmallSize,
                      {130, -310}, {240, 50}, engine::TextAlignment::Left);
    screen.AddComponent<ui::SettingsScreenController>(parts);
}

}  // namespace brimble::scene
