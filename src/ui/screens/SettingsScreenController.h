#pragma once

#include <string_view>

#include "ui/ScreenController.h"

namespace brimble::engine {
class Button;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

class ToggleButton;

/// Sound, music and haptics switches, the version, sharing the game, and a close that
/// returns to the screen the settings were opened from.
class SettingsScreenController : public ScreenController {
  public:
    static constexpr std::string_view ShareText =
        "Hi, help me Brimble!\r\n"
        "https://play.google.com/store/apps/details?id=com.quorvane.brimble";

    struct Parts {
        engine::Button* closeButton = nullptr;
        engine::Button* shareButton = nullptr;
        engine::Label* versionText = nullptr;
        ToggleButton* soundButton = nullptr;
        ToggleButton* musicButton = nullptr;
        ToggleButton* hapticsButton = nullptr;
    };

    explicit SettingsScreenController(Parts parts);

    void Show() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HandleSoundToggleChanged(bool value);
    void HandleMusicToggleChanged(bool value);
    void HandleHapticsToggleChanged(bool value);
    void HandleCloseButtonClick();
    void HandleShareButtonClick();

    Parts _parts;
};

}  // namespace brimble::ui
