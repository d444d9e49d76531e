/*
 * Declares the failed level's screen, whose buttons are heard only while it is enabled.
 */
#pragma once

#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::engine {
class Button;
class Label;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::ui {

/// Closes a failed level: names it, shows why it failed, and offers a rewarded video that
/// continues it where it stopped.
class LoseScreenController : public ScreenController {
  public:
    // The screen uses these objects without owning them: the constructor asserts that each is set,
    // and nothing here deletes them.
    struct Parts {
        engine::Label* titleText = nullptr;
        engine::SceneObject* noSwatObject = nullptr;
        engine::SceneObject* outOfAmmoObject = nullptr;
        engine::Button* restartButton = nullptr;
        engine::Button* continueButton = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Button* birdShopButton = nullptr;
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
    // The three video outcomes reach these through callbacks that capture `this`, so the screen
    // has to outlive the advert.
    void RewardedVideoResultHandler();
    void RewardedVideoSkippedHandler();
    void RewardedVideoErrorHandler();
    void RestartLevel();
    void OpenLobby();
    void SetActionButtonsInteractable(bool interactable);

    Parts _parts;
    // Null until Init has run; Show and the handlers use it without a check.
    gameplay::GameController* _gameController = nullptr;
};

}  // namespace brimble::ui
