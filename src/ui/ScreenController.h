#pragma once

#include "data/Enums.h"
#include "engine/core/Component.h"

namespace brimble::ui {

/// Base of the eight full screens. Each sits on its own object below the UIManager, which
/// registers it (Init, then Hide) when the manager is created; from then on only
/// UIManager::Show switches screens.
class ScreenController : public engine::Component {
  public:
    explicit ScreenController(data::GameScreen screenValue = data::GameScreen::Lobby)
        : screen(screenValue) {}

    /// Which screen this is; authored on each screen object.
    data::GameScreen screen;

    /// The screen's own object is switched on (whatever its parents say).
    bool IsVisible() const;

    /// Called once, at registration.
    virtual void Init() {}
    /// Switches the screen on. Overrides prepare their content first and call this last.
    virtual void Show();
    /// Switches the screen off.
    virtual void Hide();
};

}  // namespace brimble::ui
