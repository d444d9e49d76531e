/*
 * Turns per-frame views of the game into attempt reports through a three-state machine, Idle,
 * Playing and Ended. Observe drives it: unpaused play opens an attempt, a pause freezes its score,
 * and leaving the result screen completes it. Two optional slots then hold the ended and the
 * completed copy until the Take methods empty them. TakeStuck and Finish hand out the attempt in
 * hand directly and return the machine to Idle.
 */
#include "app/sim/AttemptRecorder.h"

#include <string>
#include <utility>

#include "data/PlayerData.h"
#include "gameplay/GameController.h"
#include "ui/UIManager.h"

namespace brimble::sim {

namespace {
bool IsOnTheWayOut(data::GameScreen screen) {
    // Screens that belong to the attempt's end: the result itself, the rate screen before a
    // win, and the shop or settings opened from them. Every screen is named, so that a new one
    // fails the build here until it is placed.
    switch (screen) {
        case data::GameScreen::Win:
        case data::GameScreen::Lose:
        case data::GameScreen::Rate:
        case data::GameScreen::Settings:
        case data::GameScreen::BirdShop:
            return true;
        case data::GameScreen::Lobby:
        case data::GameScreen::Goal:
        case data::GameScreen::Game:
            return false;
    }
    return false;
}

// Observe opens an attempt on both conditions but closes it on the pause alone, so a change of
// mode without a pause does not end one.
bool IsPlaying(const gameplay::GameController& game) {
    return game.GameMode() == data::GameMode::Count && !game.IsPaused();
}

void TakeScore(const gameplay::GameController& game, AttemptReport& report) {
    report.hits = game.HitCount();
    report.reward = game.Reward();
    report.time = game.LevelTime();
}
}  // namespace

void AttemptRecorder::Observe(const gameplay::GameController& game, const ui::UIManager& screens,
                              int dropsSoFar, double now) {
    if (_phase == Phase::Ended) {
        const data::GameScreen screen = screens.CurrentScreen();
        if (screen == data::GameScreen::Win || screen == data::GameScreen::Lose)
            _sawResultScreen = true;
        else if (_sawResultScreen && !IsOnTheWayOut(screen)) {
            // The balance is read this late so that a doubled reward taken on the win screen is
            // counted.
            _current.coins = data::PlayerData::Coins();
            _completed = _current;
            _phase = Phase::Idle;
        }
    }
    // A separate if, not an else: on a continue the screen goes from Lose to Game, and the old
    // attempt completes and the next begins in the same frame. The copy in _completed survives the
    // reset of _current.
    if (_phase == Phase::Idle && IsPlaying(game)) {
        _current = {};
        _current.level = data::PlayerData::LevelNumber();
        _dropsAtStart = dropsSoFar;
        _phase = Phase::Playing;
        _lastProgress = now;
    } else if (_phase == Phase::Playing && game.IsPaused()) {
        // The level ended in this frame; a win has already advanced the level.
        _current.won = game.FailReason() == data::FailReason::None;
        _current.level = _current.won ? game.WonLevelNumber() : data::PlayerData::LevelNumber();
        _current.reason = std::string(data::ToString(game.FailReason()));
        // The drop count runs on across attempts, so 12 at the start and 19 now make 7.
        _current.drops = dropsSoFar - _dropsAtStart;
        TakeScore(game, _current);
        _ended = _current;
        // The game screen may still show for some frames after the level ends; without this flag
        // it would pass for the result screen having been left.
        _sawResultScreen = false;
        _phase = Phase::Ended;
        _lastProgress = now;
    } else if (_phase == Phase::Playing) {
        _current.drops = dropsSoFar - _dropsAtStart;
    }
}

std::optional<AttemptReport> AttemptRecorder::TakeEnded() {
    // Exchanging with an empty optional hands each report out once; a plain move would leave the
    // slot engaged.
    return std::exchange(_ended, {});
}

std::optional<AttemptReport> AttemptRecorder::TakeCompleted() {
    return std::exchange(_completed, {});
}

std::optional<AttemptReport> AttemptRecorder::TakeStuck(const gameplay::GameController& game,
                                                        double now) {
    if (now - _lastProgress < StuckSeconds) return std::nullopt;
    AttemptReport report = _current;
    if (_phase == Phase::Idle) report.level = data::PlayerData::LevelNumber();
    // In Ended the score was frozen when the level ended, so it is kept.
    if (_phase != Phase::Ended) TakeScore(game, report);
    report.won = false;
    report.reason = std::string(AttemptReport::StuckReason);
    report.coins = data::PlayerData::Coins();
    _phase = Phase::Idle;
    // Restarting the clock spaces stuck reports at least StuckSeconds apart.
    _lastProgress = now;
    return report;
}

std::optional<AttemptReport> AttemptRecorder::Finish() {
    if (_phase != Phase::Ended) return std::nullopt;
    _current.coins = data::PlayerData::Coins();
    _phase = Phase::Idle;
    return _current;
}

}  // namespace brimble::sim
