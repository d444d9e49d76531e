/*
 * Fills and runs the screen shown after a won level. Show writes the title and reward once per
 * win, OnEnable hooks the buttons, and Update keeps the balance current. The double-reward button
 * starts a rewarded video whose outcome comes back through one of three callbacks: a full watch
 * credits the reward again and saves, while a skip or an error only unlocks the buttons. Init must
 * run before the rest, because Show and the handlers use the game controller pointer it stores.
 */
#include "ui/screens/WinScreenController.h"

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

using data::PlayerData;
using services::AnalyticsUtil;

WinScreenController::WinScreenController(Parts parts)
    : ScreenController(data::GameScreen::Win), _parts(parts) {
    assert(_parts.titleText && _parts.coinsText && _parts.rewardText && _parts.nextButton &&
           _parts.doubleRewardButton && _parts.closeButton && _parts.birdShopButton);
}

void WinScreenController::Init() {
    _gameController = gameplay::GameController::Instance();
}

void WinScreenController::Show() {
    // The game controller credited the win and advanced the level the moment it was won: a
    // new win fills the texts, showing it again (back from the bird shop) keeps them, doubled
    // or not, and only looks at the offer of the video again.
    if (_gameController->WinCount() != _shownWin) {
        // The count starts at 0, so a first win counted as 1 fills the texts. A second Show at
        // count 1 skips this block, which is what preserves a doubled reward text.
        _shownWin = _gameController->WinCount();
        _currentLevel = _gameController->WonLevelNumber();
        _parts.titleText->SetText("Level " + std::to_string(_currentLevel) + " Complete!");
        _parts.rewardText->SetText(std::to_string(_gameController->Reward()));
    }
    // Both conditions matter: a win already doubled hides the offer even when another video is
    // ready. Availability is read here and not in Update, so the offer doesn't come and go while
    // the screen is up.
    _parts.doubleRewardButton->Object().SetActive(
        !_gameController->RewardedVideoWatched() &&
        services::AdvertisementManager::Instance()->IsRewardedVideoAvailable());
    ScreenController::Show();
}

void WinScreenController::OnEnable() {
    // Each handler is tagged with this so that OnDisable can remove it. Without that removal,
    // every return to the screen would add another handler and one click would act several times.
    _parts.nextButton->OnClick().Add([this] { HandleNextButtonClick(); }, this);
    _parts.closeButton->OnClick().Add([this] { HandleCloseButtonClick(); }, this);
    _parts.doubleRewardButton->OnClick().Add([this] { HandleDoubleRewardButtonClick(); }, this);
    _parts.birdShopButton->OnClick().Add([this] { HandleBirdShopButtonClick(); }, this);
    // Next and close leave their buttons locked when they are clicked, so they have to be unlocked
    // on each return.
    SetActionButtonsInteractable(true);
    // The balance is right from the first frame drawn, not one frame later.
    RefreshCoins();
}

void WinScreenController::OnDisable() {
    _parts.nextButton->OnClick().RemoveAll(this);
    _parts.closeButton->OnClick().RemoveAll(this);
    _parts.doubleRewardButton->OnClick().RemoveAll(this);
    _parts.birdShopButton->OnClick().RemoveAll(this);
}

void WinScreenController::Update() {
    RefreshCoins();
}

void WinScreenController::RefreshCoins() {
    _parts.coinsText->SetText(data::Utils::FormatNumber(PlayerData::Coins()));
}

void WinScreenController::SetActionButtonsInteractable(bool interactable) {
    _parts.nextButton->SetInteractable(interactable);
    _parts.closeButton->SetInteractable(interactable);
    _parts.doubleRewardButton->SetInteractable(interactable);
}

void WinScreenController::HandleNextButtonClick() {
    SetActionButtonsInteractable(false);
    StartNextLevel();
}

void WinScreenController::HandleCloseButtonClick() {
    SetActionButtonsInteractable(false);
    OpenLobby();
}

void WinScreenController::HandleDoubleRewardButtonClick() {
    SetActionButtonsInteractable(false);
    RewardedVideo::Show([this] { RewardedVideoResultHandler(); },
                        [this] { RewardedVideoSkippedHandler(); },
                        [this] { RewardedVideoErrorHandler(); });
}

void WinScreenController::HandleBirdShopButtonClick() {
    UIManager::Instance()->Show(data::GameScreen::BirdShop);
}

void WinScreenController::RewardedVideoResultHandler() {
    // The offer is hidden, not unlocked with the other two, so one win isn't doubled twice. Its
    // button stays non-interactable until the next OnEnable.
    _parts.doubleRewardButton->Object().SetActive(false);
    _parts.nextButton->SetInteractable(true);
    _parts.closeButton->SetInteractable(true);
    PlayerData::SetRewardedAdsWatched(
        data::Utils::SaturatingAdd(PlayerData::RewardedAdsWatched(), 1));
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::double_reward,
                              AnalyticsUtil::AdResult::watched, AnalyticsUtil::AdType::rewarded,
                              PlayerData::LevelNumber());
    // Show reads this flag, which keeps the offer hidden after a trip to the bird shop.
    _gameController->SetRewardedVideoWatched(true);
    // The text shows the doubled total but the balance gains one reward, since the first was
    // credited at the win: for a reward of 50 the label reads 100 and 50 coins are added.
    _parts.rewardText->SetText(std::to_string(
        data::Utils::SaturatingAdd(_gameController->Reward(), _gameController->Reward())));
    PlayerData::SetCoins(
        data::Utils::SaturatingAdd(PlayerData::Coins(), _gameController->Reward()));
    // Saved at once: the second credit is as much the player's as the first.
    PlayerData::Save();
}

void WinScreenController::RewardedVideoSkippedHandler() {
    SetActionButtonsInteractable(true);
    AnalyticsUtil::AdComplete(AnalyticsUtil::AdSource::double_reward,
                              AnalyticsUtil::AdResult::cancelled, AnalyticsUtil::AdType::rewarded,
                              PlayerData::LevelNumber());
}

void WinScreenController::RewardedVideoErrorHandler() {
    SetActionButtonsInteractable(true);
}

void WinScreenController::StartNextLevel() {
    // Nothing is added to the level number here, because it already moved on when the level was
    // won.
    _gameController->StartGame(_gameController->GameMode());
}

void WinScreenController::OpenLobby() {
    _gameController->StartDemo();
    UIManager::Instance()->Show(data::GameScreen::Lobby);
}

}  // namespace brimble::ui
