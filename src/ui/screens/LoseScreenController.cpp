/*
 * Shows why a level failed and leads out of it by a restart, a continue, the lobby or the bird
 * shop. Init stores the game controller, Show sets the texts and pictures from it, and OnEnable
 * subscribes the buttons until OnDisable. Restart, close and continue lock their buttons before
 * acting. Continue then waits for one of three video outcomes: a watched video resumes the level,
 * the other two unlock the buttons.
 */
#include "ui/screens/LoseScreenController.h"

#include <cassert>
#include <string>

#include "data/PlayerData.h"
#include "data/Utils.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "ui/UIManager.h"
#include "ui/screens/RewardedVideo.h"

namespace brimble::ui {

using data::FailReason;
using data::PlayerData;
using services::AnalyticsUtil;

LoseScreenController::LoseScreenController(Parts parts)
    : ScreenController(data::GameScreen::Lose), _parts(parts) {
    assert(_parts.titleText && _parts.noSwatObject && _parts.outOfAmmoObject &&
           _parts.restartButton && _parts.continueButton && _parts.closeButton &&
           _parts.birdShopButton);
}

void LoseScreenController::Init() {
    _gameController = gameplay::GameController::Instance();
}

void LoseScreenController::Show() {
    _parts.titleText->SetText("Level " + std::to_string(PlayerData::LevelNumber()) + " Failed");
    // Both pictures are set on every showing, so the one from an earlier failure goes away; a
    // reason other than these two leaves both hidden.
    _parts.noSwatObject->SetActive(_gameController->FailReason() == FailReason::HitSwat);
    _parts.outOfAmmoObject->SetActive(_gameController->FailReason() == FailReason::OutOfAmmo);
    // The offer is decided once per showing: a video that becomes available while the screen is up
    // does not bring the button in.
    _parts.continueButton->Object().SetActive(
        !_gameController->RewardedVideoWatched() &&
        services::AdvertisementManager::Instance()->IsRewardedVideoAvailable());
    ScreenController::Show();
}

void LoseScreenController::OnEnable() {
    _parts.restartButton->OnClick().Add([this] { HandleRestartButtonClick(); }, this);
    _parts.closeButton->OnClick().Add([this] { HandleCloseButtonClick(); }, this);
    _parts.continueButton->OnClick().Add([this] { HandleContinueButtonClick(); }, this);
    _parts.birdShopButton->OnClick().Add([this] { HandleBirdShopButtonClick(); }, this);
    // A restart, close or continue leaves the buttons locked as the screen goes away, so they are
    // freed again on the next showing.
    SetActionButtonsInteractable(true);
}

void LoseScreenController::OnDisable() {
    _parts.restartButton->OnClick().RemoveAll(this);
    _parts.closeButton->OnClick().RemoveAll(this);
    _parts.continueButton->OnClick().RemoveAll(this);
    _parts.birdShopButton->OnClick().RemoveAll(this);
}

void LoseScreenController::SetActionButtonsInteractable(bool interactable) {
    _parts.continueButton->SetInteractable(interactable);
    _parts.restartButton->SetInteractable(interactable);
    _parts.closeButton->SetInteractable(interactable);
}

void LoseScreenController::HandleRestartButtonClick() {
    SetActionButtonsInteractable(false);
    RestartLevel();
}

void LoseScreenController::HandleCloseButtonClick() {
    SetActionButtonsInteractable(false);
    OpenLobby();
}

void LoseScreenController::HandleContinueButtonClick() {
    // Locked before the video is asked for: an error reported from within that call frees the
    // buttons, and locking them afterwards would undo it.
    SetActionButtonsInteractable(false);
    RewardedVideo::Show([this] { RewardedVideoResultHandler(); },
                        [this] { RewardedVideoSkippedHandler(); },
                        [this] { RewardedVideoErrorHandler(); });
}

void LoseScreenController::HandleBirdShopButtonClick() {
    UIManager::Instance()->Show(data::GameScreen::BirdShop);
}

void LoseScreenController::RewardedVideoResultHandler() {
    PlayerData::SetRewardedAdsWatched(
        data::Utils::SaturatingAdd(PlayerData::RewardedAdsWatched(), 1));
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::revive, AnalyticsUtil::AdResult::watched,
                              AnalyticsUtil::AdType::rewarded, PlayerData::LevelNumber());
    // Show reads this flag, so while it stays set a further failure comes without the continue
    // button. It has to be set before the game continues and can fail again.
    _gameController->SetRewardedVideoWatched(true);
    // Saved at once, like the double reward's video: the count is the player's progress too.
    PlayerData::Save();
    // Continuing shows the game screen, which hides this one: the buttons stay as they are.
    _gameController->ContinueGame();
}

void LoseScreenController::RewardedVideoSkippedHandler() {
    // The player stays on this screen with the same choices, and may ask for the video again.
    SetActionButtonsInteractable(true);
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::revive, AnalyticsUtil::AdResult::cancelled,
                              AnalyticsUtil::AdType::rewarded, PlayerData::LevelNumber());
}

void LoseScreenController::RewardedVideoErrorHandler() {
    SetActionButtonsInteractable(true);
}

void LoseScreenController::RestartLevel() {
    // The mode is read back from the failed run, so a restart stays in the mode being played.
    _gameController->StartGame(_gameController->GameMode());
}

void LoseScreenController::OpenLobby() {
    // The lobby is drawn over the demo run, so the demo is started before the lobby is shown.
    _gameController->StartDemo();
    UIManager::Instance()->Show(data::GameScreen::Lobby);
}

}  // namespace brimble::ui
