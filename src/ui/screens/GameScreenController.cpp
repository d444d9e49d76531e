/*
 * Keeps the controls and counters of play in step with the level and the bird. Init fetches the
 * game controller that the other steps read, so it has to come first. Refresh then polls the state
 * each frame and passes the counts to ShowProgress, which compares them with those last shown to
 * choose pops, sounds and the flashing of the number. The button handlers work the other way,
 * turning presses into calls on the bird.
 */
#include "ui/screens/GameScreenController.h"

#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "actors/BirdController.h"
#include "data/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "ui/UIManager.h"
#include "ui/fx/Pop.h"
#include "ui/fx/SoundManager.h"
#include "ui/fx/Wobble.h"
#include "ui/screens/GoalPicture.h"
#include "ui/widgets/CooldownShade.h"
#include "ui/widgets/TapHintController.h"
#include "ui/widgets/TouchButton.h"

namespace brimble::ui {

GameScreenController::GameScreenController(Parts parts)
    : ScreenController(data::GameScreen::Game), _parts(std::move(parts)) {
    // The checks read the member because the parameter has already been moved from.
    assert(_parts.goalImage && _parts.goalText && _parts.ammoCountText && _parts.shootButton &&
           _parts.shootCooldown && _parts.turnButton && _parts.boostButton &&
           _parts.settingsButton && _parts.tapHint && _parts.shootWobble && _parts.goalPop &&
           _parts.goalFacePop && _parts.ammoPop);
}

void GameScreenController::Init() {
    _gameController = gameplay::GameController::Instance();
}

void GameScreenController::OnEnable() {
    _parts.shootButton->OnClick().Add([this] { HandleShootButtonClick(); }, this);
    _parts.shootButton->OnRefusedPress().Add([this] { HandleShootButtonRefused(); }, this);
    _parts.turnButton->OnClick().Add([this] { HandleTurnButtonClick(); }, this);
    _parts.boostButton->OnTouchStart().Add([this] { HandleBoostTouchStart(); }, this);
    _parts.boostButton->OnTouchEnd().Add([this] { HandleBoostTouchEnd(); }, this);
    _parts.settingsButton->OnClick().Add([this] { HandleSettingsButtonClick(); }, this);
    // The labels are right from the first frame drawn, not one frame later; what they show
    // then is where the counters start, with no pop.
    _shownHits = _gameController->HitCount();
    // Both baselines are set before Refresh. If `_shownHits` were still 0 with 3 hits on the
    // counter, the first Refresh would take them for new ones and play the pops and the tick.
    _shownDrops = _gameController->Bird()->BombCount();
    Refresh();
}

void GameScreenController::OnDisable() {
    // A boost held while the screen goes (the settings open over it) ends now, while this
    // screen still listens: the button itself is switched off only after this.
    _parts.boostButton->ReleasePresses();
    _parts.shootButton->OnClick().RemoveAll(this);
    _parts.shootButton->OnRefusedPress().RemoveAll(this);
    _parts.turnButton->OnClick().RemoveAll(this);
    _parts.boostButton->OnTouchStart().RemoveAll(this);
    _parts.boostButton->OnTouchEnd().RemoveAll(this);
    _parts.settingsButton->OnClick().RemoveAll(this);
}

void GameScreenController::Show() {
    GoalPicture::Apply(*_parts.goalImage, _parts.goalSprites, _gameController->CurrentLevel());
    // Until the first level is won, every showing invites the player to tap again.
    if (data::PlayerData::MaxLevelNumber() == 1) _parts.tapHint->Show();
    ScreenController::Show();
}

void GameScreenController::Update() {
    Refresh();
}

void GameScreenController::Refresh() {
    const actors::BirdController& bird = *_gameController->Bird();
    _parts.shootButton->SetInteractable(bird.CanShoot());
    const float cooldown = bird.birdData.bombCooldown;
    // The shade gets the share of the reload still to go: 0.5 s left of 2 s gives 0.25. A bird
    // with no cooldown gets 0, which also avoids dividing by zero.
    _parts.shootCooldown->SetFraction(cooldown > 0.0f ? bird.CurrentCooldown() / cooldown : 0.0f);
    const bool reloading = bird.CurrentCooldown() > 0.0f;
    // Sounds once per reload, on the first refresh that finds the cooldown at zero after one that
    // found it running. `_wasReloading` therefore has to be updated after this test.
    if (_wasReloading && !reloading && bird.CanShoot()) SoundManager::Instance()->PlayReloadedFx();
    _wasReloading = reloading;
    _parts.goalText->SetText(std::to_string(_gameController->HitCount()) + "/" +
                             std::to_string(_gameController->CurrentLevel().goalCount));
    if (_gameController->GameMode() == data::GameMode::Count)
        _parts.ammoCountText->SetText(std::to_string(bird.BombCount()));
    ShowProgress(_gameController->HitCount(), bird.BombCount());
}

void GameScreenController::ShowProgress(int hits, int drops) {
    // Only a rise is celebrated, and once however large: going from 2 to 4 between frames plays
    // one pop of each kind and one tick. A count that falls just becomes the new baseline.
    if (hits > _shownHits) {
        _parts.goalPop->Play();
        _parts.goalFacePop->Play();
        SoundManager::Instance()->PlayTickFx();
    }
    _shownHits = hits;
    // Zero drops do not count as few, so the flashing stops once the bird has run out.
    const bool few =
        _gameController->GameMode() == data::GameMode::Count && drops > 0 && drops <= FewDroppings;
    // The number pops at each drop spent within the low range, but the warning sounds only on
    // entering it. With a limit of 3, going from 4 to 3 pops and warns, 3 to 2 only pops, and 1 to
    // 0 does neither.
    if (few && drops < _shownDrops) {
        _parts.ammoPop->Play();
        if (_shownDrops > FewDroppings) SoundManager::Instance()->PlayWarningFx();
    }
    _shownDrops = drops;
    // Few left: the number pulses red; otherwise it is plain white.
    constexpr float kFlashesPerSecond = 2.0f;
    // Resetting to 0 makes each spell of flashing begin at full red, since the cosine starts at
    // its peak.
    _flash = few ? _flash + engine::Time::DeltaTime() : 0.0f;
    // Swings between 1 and 0 twice a second: 1 at the start, 0 after 0.25 s, 1 again at 0.5 s.
    const float red = few ? 0.5f + 0.5f * std::cos(6.2831853f * kFlashesPerSecond * _flash) : 0.0f;
    // Red stays at full while green and blue sink together, from 1 (white) down to 0.25 at the
    // peak of the pulse.
    _parts.ammoCountText->SetColor({1.0f, 1.0f - 0.75f * red, 1.0f - 0.75f * red, 1.0f});
}

void GameScreenController::HandleShootButtonClick() {
    actors::BirdController& bird = *_gameController->Bird();
    // Asked again here because the button's state dates from the last Refresh and the bird may
    // have changed since.
    if (!bird.CanShoot()) return;
    if (_parts.tapHint->Object().ActiveInHierarchy()) _parts.tapHint->Hide();
    // The next frame decides again from the bird's cooldown.
    _parts.shootButton->SetInteractable(false);
    bird.Shoot();
}

void GameScreenController::HandleShootButtonRefused() {
    // Only the reload says "not yet": a bird out of droppings or a level over says nothing.
    const actors::BirdController* bird = _gameController->Bird();
    if (bird == nullptr || bird->CurrentCooldown() <= 0.0f || bird->BombCount() <= 0) return;
    SoundManager::Instance()->PlayNotReadyFx();
    _parts.shootWobble->Play();
}

void GameScreenController::HandleTurnButtonClick() {
    _gameController->Bird()->TurnAround();
    SoundManager::Instance()->PlaySwoopFx();
}

void GameScreenController::HandleBoostTouchStart() {
    // The boost stays set until the touch ends, so each start relies on its matching end, which
    // OnDisable brings about for a press still held.
    _gameController->Bird()->SetBoost(true);
    SoundManager::Instance()->PlayWhooshFx();
}

void GameScreenController::HandleBoostTouchEnd() {
    _gameController->Bird()->SetBoost(false);
}

void GameScreenController::HandleSettingsButtonClick() {
    UIManager::Instance()->Show(data::GameScreen::Settings);
}

}  // namespace brimble::ui
