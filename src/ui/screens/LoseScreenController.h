/*
 * Declares a screen that works on widgets handed to it and on the game controller, none of which
 * it deletes. Init has to run before Show and the button handlers, which rely on the controller.
 */
#pragma once

#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::platform {
class Button;
class Label;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::ui {

/// Closes a failed level: names it, shows why it failed, and offers a rewarded video that
/// continues it where it stopped.
class LoseScreenController : public ScreenController {
  public:
    // The constructor asserts that every pointer here is set.
    struct Parts {
        platform::Label* titleText = nullptr;
        // Visible only for a level failed by hitting the SWAT.
        platform::SceneObject* noSwatObject = nullptr;
        platform::SceneObject* outOfAmmoObject = nullptr;
        platform::Button* restartButton = nullptr;
        // Hidden when no video is on offer.
        platform::Button* continueButton = nullptr;
        platform::Button* closeButton = nullptr;
        platform::Button* birdShopButton = nullptr;
    };

    explicit LoseScreenController(Parts parts);

    void Init() override;
    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleRestartButtonClick();
    void HandleCloseButtonClick();
    void HandleContinueButtonClick();
    void HandleBirdShopButtonClick();
    // Outcomes of the video: this one continues the level, the next two unlock the buttons.
    void RewardedVideoResultHandler();
    void RewardedVideoSkippedHandler();
    void RewardedVideoErrorHandler();
    void RestartLevel();
    void OpenLobby();
    void SetActionButtonsInteractable(bool interactable);

    Parts _parts;
    // Null until Init.
    gameplay::GameController* _gameController = nullptr;
};

}  // namespace brimble::ui
