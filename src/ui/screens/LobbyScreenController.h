#pragma once

#include "ui/ScreenController.h"

namespace brimble::engine {
class Button;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

/// The lobby over the demo run: the coin balance, the level to play next and the ways into it,
/// the settings and the bird shop.
class LobbyScreenController : public ScreenController {
  public:
    struct Parts {
        engine::Label* coinsText = nullptr;
        /// The level the start button plays ("Level 7").
        engine::Label* levelText = nullptr;
        engine::Button* startCountModeButton = nullptr;
        engine::Button* settingsButton = nullptr;
        engine::Button* birdShopButton = nullptr;
    };

    explicit LobbyScreenController(Parts parts);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Refresh();
    void StartCountMode();
    void HandleSettingsButtonClick();
    void HandleBirdShopButtonClick();

    Parts _parts;
};

}  // namespace brimble::ui
