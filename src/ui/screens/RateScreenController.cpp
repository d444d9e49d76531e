/*
 * Turns a tap on the rating prompt into one stored answer. Both ways out keep the same order:
 * store the result, report it for the level won, save, then show the win screen; rating also opens
 * the store page first. The buttons are subscribed in OnEnable and released in OnDisable.
 */
#include "ui/screens/RateScreenController.h"

#include <algorithm>
#include <cassert>

#include "data/PlayerData.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
#include "gameplay/GameController.h"
#include "services/analytics/AnalyticsUtil.h"
#include "ui/UIManager.h"

namespace brimble::ui {

using data::PlayerData;
using services::AnalyticsUtil;

RateScreenController::RateScreenController(Parts parts)
    : ScreenController(data::GameScreen::Rate), _parts(parts) {
    assert(_parts.closeButton && _parts.rateButton);
    // An empty list of stars passes, as all_of is true of no elements; only a null entry fails.
    assert(std::all_of(_parts.starButtons.begin(), _parts.starButtons.end(),
                       [](const engine::Button* star) { return star != nullptr; }));
}

std::string RateScreenController::GetStoreUrl(std::string_view /*iTunesAppId*/,
                                              std::string_view googlePlayMarketAppBundleId) {
    return "https://play.google.com/store/apps/details?id=" +
           engine::Device::EscapeUrl(googlePlayMarketAppBundleId);
}

// The prompt follows a win, which has already advanced the level: the answer is about the
// level just won.
int RateScreenController::WonLevelNumber() {
    return gameplay::GameController::Instance()->WonLevelNumber();
}

void RateScreenController::OnEnable() {
    _parts.closeButton->OnClick().Add([this] { HandleCloseButtonClick(); }, this);
    _parts.rateButton->OnClick().Add([this] { HandleRateButtonClick(); }, this);
    // The stars share one handler and pass it no number, so the first and the last do the same.
    for (engine::Button* star : _parts.starButtons)
        star->OnClick().Add([this] { HandleRateButtonClick(); }, this);
}

void RateScreenController::OnDisable() {
    _parts.closeButton->OnClick().RemoveAll(this);
    _parts.rateButton->OnClick().RemoveAll(this);
    for (engine::Button* star : _parts.starButtons) star->OnClick().RemoveAll(this);
}

void RateScreenController::HandleRateButtonClick() {
    // Switched off first, so that a second tap cannot open the store page and report the rating
    // twice.
    _parts.rateButton->SetInteractable(false);
    for (engine::Button* star : _parts.starButtons) star->SetInteractable(false);
    const std::string id = engine::Device::Instance().AppIdentifier();
    engine::Device::Instance().OpenUrl(GetStoreUrl(id, id));
    // Asking for the store page is what counts as rated; whether a rating was left there is not
    // known here.
    PlayerData::SetRateUsResult(data::RateUsResult::Rated);
    AnalyticsUtil::Rate(WonLevelNumber(), AnalyticsUtil::RateResult::rate);
    // Saved at once: a player who rated is never asked again, crash or not.
    PlayerData::Save();
    UIManager::Instance()->Show(data::GameScreen::Win);
}

void RateScreenController::HandleCloseButtonClick() {
    PlayerData::SetRateUsResult(data::RateUsResult::Postponed);
    AnalyticsUtil::Rate(WonLevelNumber(), AnalyticsUtil::RateResult::close);
    // Saved at once, like a rating.
    PlayerData::Save();
    UIManager::Instance()->Show(data::GameScreen::Win);
}

}  // namespace brimble::ui
