#include "ui/screens/SettingsScreenController.h"

#include <cassert>
#include <string>

#include "data/PlayerData.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "services/analytics/AnalyticsUtil.h"
#include "ui/UIManager.h"
#include "ui/fx/SoundManager.h"
#include "ui/widgets/ToggleButton.h"

namespace brimble::ui {

using data::PlayerData;

SettingsScreenController::SettingsScreenController(Parts parts)
    : ScreenController(data::GameScreen::Settings), _parts(parts) {
    // Show and the handlers use these pointers without a null check, so all six must be set.
    assert(_parts.closeButton && _parts.shareButton && _parts.versionText && _parts.soundButton &&
           _parts.musicButton && _parts.hapticsButton);
}

void SettingsScreenController::Show() {
    // Set while this screen is still off and its handlers unsubscribed: showing the stored
    // settings changes none of them.
    _parts.soundButton->SetIsOn(PlayerData::SoundEnabled());
    _parts.musicButton->SetIsOn(PlayerData::MusicEnabled());
    _parts.hapticsButton->SetIsOn(PlayerData::HapticsEnabled());
    _parts.versionText->SetText(engine::Device::Instance().AppVersion());
    ScreenController::Show();
}

void SettingsScreenController::OnEnable() {
    // The trailing `this` tags each subscription with its owner, which is how RemoveAll(this) in
    // OnDisable finds it. Without that pairing a second opening would run every handler twice.
    _parts.closeButton->OnClick().Add([this] { HandleCloseButtonClick(); }, this);
    _parts.shareButton->OnClick().Add([this] { HandleShareButtonClick(); }, this);
    _parts.soundButton->OnValueChanged().Add([this](bool v) { HandleSoundToggleChanged(v); }, this);
    _parts.musicButton->OnValueChanged().Add([this](bool v) { HandleMusicToggleChanged(v); }, this);
    _parts.hapticsButton->OnValueChanged().Add([this](bool v) { HandleHapticsToggleChanged(v); },
                                               this);
}

void SettingsScreenController::OnDisable() {
    _parts.closeButton->OnClick().RemoveAll(this);
    _parts.shareButton->OnClick().RemoveAll(this);
    _parts.soundButton->OnValueChanged().RemoveAll(this);
    _parts.musicButton->OnValueChanged().RemoveAll(this);
    _parts.hapticsButton->OnValueChanged().RemoveAll(this);
}

void SettingsScreenController::HandleSoundToggleChanged(bool value) {
    PlayerData::SetSoundEnabled(value);
}

void SettingsScreenController::HandleMusicToggleChanged(bool value) {
    // The flag first: the theme plays only while music is on.
    PlayerData::SetMusicEnabled(value);
    if (value)
        SoundManager::Instance()->PlayMusic();
    else
        SoundManager::Instance()->StopMusic();
}

void SettingsScreenController::HandleHapticsToggleChanged(bool value) {
    PlayerData::SetHapticsEnabled(value);
}

void SettingsScreenController::HandleCloseButtonClick() {
    // Saved on the way out: switches the player changed survive a crash.
    PlayerData::Save();
    // The previous screen is read as the argument, before Show switches screens.
    UIManager::Instance()->Show(UIManager::Instance()->PreviousScreen());
}

void SettingsScreenController::HandleShareButtonClick() {
    if (engine::Device::Instance().IsEditor()) return;
    // In the second between a win and its screen the level has already advanced; the share
    // is of the level the player has just played.
    services::AnalyticsUtil::Share(gameplay::GameController::Instance()->ShownLevelNumber(),
                                   services::AnalyticsUtil::ShareResult::share);
    engine::Device::Instance().Share(std::string(ShareText));
}

}  // namespace brimble::ui
