#include "ui/screens/GoalScreenController.h"

#include <cassert>
#include <string>
#include <utility>

#include "gameplay/GameController.h"
#include "platform/ui/Label.h"
#include "ui/screens/GoalPicture.h"

namespace brimble::ui {

GoalScreenController::GoalScreenController(Parts parts)
    : ScreenController(data::GameScreen::Goal), _parts(std::move(parts)) {
    assert(_parts.goalImage && _parts.goalText);
}

void GoalScreenController::Init() {
    _gameController = gameplay::GameController::Instance();
}

void GoalScreenController::Show() {
    const data::LevelData& level = _gameController->CurrentLevel();
    GoalPicture::Apply(*_parts.goalImage, _parts.goalSprites, level);
    _parts.goalText->SetText("x" + std::to_string(level.goalCount));
    ScreenController::Show();
}

}  // namespace brimble::ui
