#pragma once

#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::engine {
class Button;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

/// Closes a won level: names it and shows its reward (credited, with the level advanced, by the
/// game controller when the level was won) and offers a rewarded video that doubles the reward.
class WinScreenController : public ScreenController {
  public:
    struct Parts {
        engine::Label* titleText = nullptr;
        engine::Label* coinsText = nullptr;
        engine::Label* rewardText = nullptr;
        engine::Button* nextButton = nullptr;
        engine::Button* doubleRewardButton = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Button* birdShopButton = nullptr;
    };

    explicit WinScreenController(Parts parts);

    void Init() override;
    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void RefreshCoins();
    void HandleNextButtonClick();
    void HandleCloseButtonClick();
    void HandleDoubleRewardButtonClick();
    void HandleBirdShopButtonClick();
    void RewardedVideoResultHandler();
    void RewardedVideoSkippedHandler();
    void RewardedVideoErrorHandler();
    void StartNextLevel();
    void OpenLobby();
    void SetActionButtonsInteractable(bool interactable);

    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
    int _currentLevel = 0;
    int _shownWin = 0;  // the game controller's WinCount when the texts were filled
};

}  // namespace brimble::ui
