#pragma once

#include "data/SpriteSource.h"
#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::engine {
class Button;
class Image;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

class CooldownShade;
class TapHintController;
class TouchButton;
class Wobble;

/// The screen of a level in play: goal progress, projectiles left, and the drop, turn, boost
/// and settings controls. Nothing pauses behind the settings: the level goes on.
class GameScreenController : public ScreenController {
  public:
    struct Parts {
        data::SpriteSource goalSprites;
        engine::Image* goalImage = nullptr;
        engine::Label* goalText = nullptr;
        engine::Label* ammoCountText = nullptr;
        engine::Button* shootButton = nullptr;
        CooldownShade* shootCooldown = nullptr;  // over the drop button
        engine::Button* turnButton = nullptr;
        TouchButton* boostButton = nullptr;
        engine::Button* settingsButton = nullptr;
        TapHintController* tapHint = nullptr;
        Wobble* shootWobble = nullptr;  // on the drop button: "not ready"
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
    void HandleShootButtonRefused();
    void HandleTurnButtonClick();
    void HandleBoostTouchStart();
    void HandleBoostTouchEnd();
    void HandleSettingsButtonClick();

    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
    bool _wasReloading = false;
};

}  // namespace brimble::ui
