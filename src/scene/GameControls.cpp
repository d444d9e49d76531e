#include "scene/GameControls.h"

#include <optional>

#include "actors/BirdController.h"
#include "gameplay/GameController.h"
#include "scene/ControlNames.h"

namespace brimble::scene {

namespace {
std::optional<int> BirdFacing() {
    const auto* game = gameplay::GameController::Instance();
    const auto* bird = game ? game->Bird() : nullptr;
    if (bird == nullptr) return std::nullopt;
    return bird->Direction();
}
}  // namespace

engine::ControlBindings GameControls::Bindings() {
    using engine::InputAction;
    engine::ControlBindings controls;
    // Space only drops: a level starts from the lobby by Enter or the Play button, so a player
    // still mashing Space as a level ends never starts the next one unseen.
    controls.Bind(InputAction::Drop, controls::GameShootButton);
    for (InputAction turn : {InputAction::TurnLeft, InputAction::TurnRight, InputAction::Turn})
        controls.Bind(turn, controls::GameTurnButton);
    controls.Bind(InputAction::Boost, controls::GameBoostButton);
    // Esc closes the screen on top; during play it opens the settings, as a pause menu would.
    for (const char* back :
         {controls::SettingsCloseButton, controls::RateCloseButton, controls::ShopCloseButton,
          controls::WinCloseButton, controls::LoseCloseButton, controls::GameSettingsButton})
        controls.Bind(InputAction::Back, back);
    for (const char* confirm :
         {controls::LobbyStartButton, controls::WinNextButton, controls::LoseRestartButton})
        controls.Bind(InputAction::Confirm, confirm);
    controls.SetFacing(&BirdFacing);
    return controls;
}

}  // namespace brimble::scene
