/*
 * Fills the goal card from the current level each time it is shown. Init has to run before Show,
 * which reads the level through the pointer stored there without a check. Show writes every label
 * and figure afresh, so nothing from the previous level stays on the card.
 */
#include "ui/screens/GoalScreenController.h"

#include <cassert>
#include <string>
#include <utility>

#include "data/HumanTags.h"
#include "data/PlayerData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "ui/fx/SoundManager.h"
#include "ui/screens/GoalHints.h"
#include "ui/screens/GoalPicture.h"

namespace brimble::ui {

GoalScreenController::GoalScreenController(Parts parts)
    : ScreenController(data::GameScreen::Goal), _parts(std::move(parts)) {
    assert(_parts.goalImage && _parts.goalText && _parts.levelText && _parts.hintText &&
           _parts.policeFigure && _parts.swatFigure);
}

void GoalScreenController::Init() {
    _gameController = gameplay::GameController::Instance();
}

void GoalScreenController::Show() {
    const data::LevelData& level = _gameController->CurrentLevel();
    GoalPicture::Apply(*_parts.goalImage, _parts.goalSprites, level);
    _parts.goalText->SetText("x" + std::to_string(level.goalCount));
    _parts.levelText->SetText(GoalHints::LevelName(data::PlayerData::LevelNumber()));
    SoundManager::Instance()->UseTheme(SoundManager::Theme::Play);
    _parts.policeFigure->SetActive(GoalHints::Holds(level, data::PoliceTag));
    _parts.swatFigure->SetActive(GoalHints::Holds(level, data::SoldierTag));
    std::string hints;
    // The first line gets no break before it: two hints give one break between them, and no hints
    // leave the string empty, which switches the label off below.
    for (std::string_view line : GoalHints::Lines(level))
        hints += (hints.empty() ? "" : "\n") + std::string(line);
    _parts.hintText->SetText(hints);
    _parts.hintText->Object().SetActive(!hints.empty());
    ScreenController::Show();
}

}  // namespace brimble::ui
