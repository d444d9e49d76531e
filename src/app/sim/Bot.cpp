/*
 * Plays the game through its on-screen controls, one look per frame. Act notes a change of screen,
 * which restarts the thinking time and the advert flag, then hands over to the pilot or to the
 * handler for that screen. The handlers press at most one button a call and rely on being called
 * again, so a press that does not take is tried on a later frame. Once the bot is ready to quit,
 * Act does nothing more.
 */
#include "app/sim/Bot.h"

#include "app/sim/HeadlessGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "scene/ControlNames.h"
#include "ui/UIManager.h"

namespace brimble::sim {

namespace {
// How long a player looks at a screen before tapping.
constexpr double kLobbyThink = 1.0;
constexpr double kResultThink = 0.5;
}  // namespace

Bot::Bot(HeadlessGame& game, const Settings& settings)
    : _game(game), _settings(settings), _pilot(settings.seed, settings.player) {}

double Bot::OnScreenFor() const {
    // Measured in game time, so the waits follow the simulated clock and not the speed of the
    // machine.
    return _game.GameTime() - _screenSince;
}

bool Bot::CanPress(std::string_view name) const {
    const engine::Selectable* control = _game.Input().Find(name);
    return control != nullptr && _game.Input().CanPress(*control);
}

bool Bot::PressAfter(std::string_view name, double thinkSeconds) {
    if (OnScreenFor() < thinkSeconds) return false;
    auto* button = _game.Input().Find<engine::Button>(name);
    return button != nullptr && _game.Input().Press(*button);
}

void Bot::Act() {
    const ui::UIManager* manager = _game.Scene().uiManager;
    if (manager == nullptr || _readyToQuit) return;
    const data::GameScreen screen = manager->CurrentScreen();
    // _screen starts as Lobby, so without _screenKnown a game opening in the lobby would not count
    // as a change and _screenSince would not be set.
    if (!_screenKnown || screen != _screen) {
        // This must come before _screen is overwritten, as it depends on the screen being left.
        // Land goes to the pilot once, when the game screen closes.
        if (_screen == data::GameScreen::Game) _pilot.Land(_game.Input());
        // A direct step from Lose to Game is what counts as a continue.
        if (_screen == data::GameScreen::Lose && screen == data::GameScreen::Game) ++_continues;
        _screen = screen;
        _screenKnown = true;
        _screenSince = _game.GameTime();
        _triedAdvert = false;
    }
    switch (screen) {
        case data::GameScreen::Lobby:
            OnLobby();
            break;
        case data::GameScreen::Game:
            _pilot.Fly(_game.Scene(), _game.Input(), _game.GameTime());
            break;
        case data::GameScreen::Goal:
            break;
        case data::GameScreen::Win:
            OnWin();
            break;
        case data::GameScreen::Lose:
            OnLose();
            break;
        case data::GameScreen::Rate:
            OnRate();
            break;
        // The bot never opens these; should one show, it goes back.
        case data::GameScreen::Settings:
            PressAfter(scene::controls::SettingsCloseButton, kResultThink);
            break;
        case data::GameScreen::BirdShop:
            PressAfter(scene::controls::ShopCloseButton, kResultThink);
            break;
    }
}

void Bot::OnLobby() {
    PressAfter(scene::controls::LobbyStartButton, kLobbyThink);
}

void Bot::OnWin() {
    if (OnScreenFor() < kResultThink) return;
    if (!_triedAdvert && _settings.ads == engine::AdvertPolicy::Finished &&
        CanPress(scene::controls::WinDoubleRewardButton)) {
        // The flag is set only when the press clicked, so a failed one leaves the advert open for
        // the next frame.
        _triedAdvert = PressAfter(scene::controls::WinDoubleRewardButton, kResultThink);
        return;
    }
    // While an advert plays the buttons are off; once Next can be pressed it has ended.
    if (!CanPress(scene::controls::WinNextButton)) return;
    // Checked after the advert step, so a doubled reward is taken before leaving; Next itself is
    // not pressed.
    if (_stopAtResult) {
        _readyToQuit = true;
        return;
    }
    PressAfter(scene::controls::WinNextButton, kResultThink);
}

void Bot::OnLose() {
    if (OnScreenFor() < kResultThink) return;
    // Here the stop comes before the advert, since a continue would start play again.
    if (_stopAtResult) {
        _readyToQuit = true;
        return;
    }
    if (!_triedAdvert && CanPress(scene::controls::LoseContinueButton)) {
        _triedAdvert = PressAfter(scene::controls::LoseContinueButton, kResultThink);
        return;
    }
    // Reached when no continue can be pressed, or when one was tried and the lose screen is still
    // up.
    PressAfter(scene::controls::LoseRestartButton, kResultThink);
}

void Bot::OnRate() {
    PressAfter(_settings.rate == RateAnswer::Rate ? scene::controls::RateButton
                                                  : scene::controls::RateCloseButton,
               kResultThink);
}

}  // namespace brimble::sim
