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
class Pop;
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
        Pop* goalPop = nullptr;         // on the goal counter's pill
        Pop* goalFacePop = nullptr;     // on its picture
        Pop* ammoPop = nullptr;         // on the droppings counter's pill
    };

    /// Droppings left at which the counter turns red and warns, in the level's count mode.
    static constexpr int FewDroppings = 3;

    explicit GameScreenController(Parts parts);

    void Init() override;
    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Refresh();
    void ShowProgress(int hits, int drops);
    void HandleShootButtonClick();
    void HandleShootButtonRefused();
    void HandleTurnButtonClick();
    void HandleBoostTouchStart();
    void HandleBoostTouchEnd();
    void HandleSettingsButtonClick();

    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
    bool _wasReloading = false;
    int _shownHits = 0;
    int _shownDrops = -1;
    float _flash = 0.0f;  // seconds into the low-droppings flash
};

}  // namespace brimble::ui
