/*
 * Runs the menu between levels: while enabled it listens to three buttons and rewrites the coin
 * and level labels on each update. It keeps no copy of either value and reads both from the player
 * data each time. A tap either starts a game through the game controller or opens another screen
 * through the UI manager.
 */
#include "ui/screens/LobbyScreenController.h"

#include <algorithm>
#include <cassert>

#include "data/PlayerData.h"
#include "data/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "ui/UIManager.h"
#include "ui/fx/SoundManager.h"
#include "ui/screens/GoalHints.h"

namespace brimble::ui {

LobbyScreenController::LobbyScreenController(Parts parts)
    : ScreenController(data::GameScreen::Lobby), _parts(parts) {
    assert(_parts.coinsText && _parts.levelText && _parts.startCountModeButton &&
           _parts.settingsButton && _parts.birdShopButton);
}

void LobbyScreenController::OnEnable() {
    _parts.startCountModeButton->OnClick().Add([this] { StartCountMode(); }, this);
    _parts.settingsButton->OnClick().Add([this] { HandleSettingsButtonClick(); }, this);
    _parts.birdShopButton->OnClick().Add([this] { HandleBirdShopButtonClick(); }, this);
    // The balance is right from the first frame drawn, not one frame later.
    Refresh();
    SoundManager::Instance()->UseTheme(SoundManager::Theme::Menu);
}

// Each subscription made in OnEnable is dropped here under the same key, `this`. A button added
// there needs its line here too, or its old handler would stay beside the new one when the lobby
// is enabled again.
void LobbyScreenController::OnDisable() {
    _parts.startCountModeButton->OnClick().RemoveAll(this);
    _parts.settingsButton->OnClick().RemoveAll(this);
    _parts.birdShopButton->OnClick().RemoveAll(this);
}

void LobbyScreenController::Update() {
    Refresh();
}

void LobbyScreenController::Refresh() {
    // -1 means no balance has been recorded yet.
    _parts.coinsText->SetText(data::Utils::FormatNumber(std::max(data::PlayerData::Coins(), 0)));
    _parts.levelText->SetText(GoalHints::LevelName(data::PlayerData::LevelNumber()));
}

void LobbyScreenController::StartCountMode() {
    gameplay::GameController::Instance()->StartGame(data::GameMode::Count);
}

void LobbyScreenController::HandleSettingsButtonClick() {
    UIManager::Instance()->Show(data::GameScreen::Settings);
}

void LobbyScreenController::HandleBirdShopButtonClick() {
    UIManager::Instance()->Show(data::GameScreen::BirdShop);
}

}  // namespace brimble::ui
