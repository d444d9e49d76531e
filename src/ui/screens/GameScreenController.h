#pragma once

#include "data/SpriteSource.h"
#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::platform {
class Button;
class Image;
class Label;
}  // namespace brimble::platform

namespace brimble::ui {

class CooldownShade;
class TapHintController;
class TouchButton;

/// The screen of a level in play: goal progress, projectiles left, and the drop, turn, boost
/// and settings controls. Nothing pauses behind the settings: the level goes on.
class GameScreenController : public ScreenController {
  public:
    struct Parts {
        data::SpriteSource goalSprites;
        platform::Image* goalImage = nullptr;
        platform::Label* goalText = nullptr;
        platform::Label* ammoCountText = nullptr;
        platform::Button* shootButton = nullptr;
        CooldownShade* shootCooldown = nullptr;  // over the drop button
        platform::Button* turnButton = nullptr;
        TouchButton* boostButton = nullptr;
        platform::Button* settingsButton = nullptr;
        TapHintController* tapHint = nullptr;
    };

    explicit GameScreenController(Parts parts);

    void Init() override;
    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Refresh();
    void HandleShootButtonClick();
    void HandleTurnButtonClick();
    void HandleBoostTouchStart();
    void HandleBoostTouchEnd();
    void HandleSettingsButtonClick();

    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
};

}  // namespace brimble::ui
