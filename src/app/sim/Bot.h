#pragma once

#include <cstdint>
#include <string_view>

#include "app/sim/BotPilot.h"
#include "app/sim/PlayerKind.h"
#include "app/sim/SimOptions.h"
#include "data/Enums.h"

namespace brimble::sim {

class HeadlessGame;

/// A player made of code. It looks at the screen the game shows and presses its on-screen
/// controls by name (UIInput::Press / Hold), as a tap would; on the game screen its pilot
/// aims. From the lobby it starts the next level; on a win it takes the double reward when an
/// advert is offered and the adverts finish, then Next; on a loss it continues through an
/// advert when one is offered, else restarts; on the rate screen it answers as told.
class Bot {
  public:
    struct Settings {
        engine::AdvertPolicy ads = engine::AdvertPolicy::Finished;
        RateAnswer rate = RateAnswer::Close;
        std::uint64_t seed = 1;
        PlayerKind player = PlayerKind::Perfect;
    };

    Bot(HeadlessGame& game, const Settings& settings);

    /// One look at the screen and the presses it calls for; once per frame, after the frame.
    void Act();
    /// At the next win or lose screen, leave the game instead of playing on (a double reward
    /// is still taken first).
    void StopAtNextResult() { _stopAtResult = true; }
    /// The bot is done and the game may close.
    bool ReadyToQuit() const { return _readyToQuit; }
    int Drops() const { return _pilot.Drops(); }
    /// Failed levels taken up again through a continue advert.
    int Continues() const { return _continues; }

  private:
    void OnLobby();
    void OnWin();
    void OnLose();
    void OnRate();
    /// Presses the named button once the screen has been up for `thinkSeconds`; true when it
    /// clicked.
    bool PressAfter(std::string_view name, double thinkSeconds);
    bool CanPress(std::string_view name) const;
    double OnScreenFor() const;

    HeadlessGame& _game;
    Settings _settings;
    BotPilot _pilot;
    data::GameScreen _screen = data::GameScreen::Lobby;
    bool _screenKnown = false;
    double _screenSince = 0.0;
    bool _triedAdvert = false;
    bool _stopAtResult = false;
    bool _readyToQuit = false;
    int _continues = 0;
};

}  // namespace brimble::sim
