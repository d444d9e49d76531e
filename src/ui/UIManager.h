#pragma once

#include <utility>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"

namespace brimble::ui {

class ScreenController;

/// Shows exactly one of the screens below it and remembers the one before, so that screens
/// opened on top (settings, shop) can return to where they were opened from. Registers the
/// screens when it is created, so the game controller must exist before it.
class UIManager : public engine::Component {
  public:
    static UIManager* Instance() { return _instance; }

    /// The screen most recently shown; Lobby before the first Show.
    data::GameScreen CurrentScreen() const { return _currentScreen; }
    /// CurrentScreen before the most recent Show that changed screens; Lobby at first.
    data::GameScreen PreviousScreen() const { return _previousScreen; }

    /// Makes `screen` the one visible screen; nothing happens when it is visible already.
    void Show(data::GameScreen screen);
    /// Show(screen) after `delay` seconds of game time. Nothing cancels it.
    void ShowWithDelay(data::GameScreen screen, float delay);

    /// The registered screen for `screen` (null when none is).
    ScreenController* Screen(data::GameScreen screen) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline UIManager* _instance = nullptr;

    // In registration order: Show hides them in this order.
    std::vector<std::pair<data::GameScreen, ScreenController*>> _screens;
    data::GameScreen _currentScreen = data::GameScreen::Lobby;
    data::GameScreen _previousScreen = data::GameScreen::Lobby;
};

}  // namespace brimble::ui
