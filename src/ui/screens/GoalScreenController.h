#pragma once

#include "data/SpriteSource.h"
#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::engine {
class SceneObject;
class Image;
class Label;
}  // namespace brimble::engine

namespace brimble::ui {

/// The two seconds before a level: its number ("Level 7"), its goal as a picture and a count
/// ("x5"), and a line for each surprise it holds (police, SWAT, a zombie goal).
class GoalScreenController : public ScreenController {
  public:
    struct Parts {
        data::SpriteSource goalSprites;
        engine::Image* goalImage = nullptr;
        engine::Label* goalText = nullptr;
        engine::Label* levelText = nullptr;
        /// A line for each surprise; hidden when there is none.
        engine::Label* hintText = nullptr;
        /// The police and SWAT figures with their badges (-1, a cross), each shown on the
        /// levels whose crowd holds them.
        engine::SceneObject* policeFigure = nullptr;
        engine::SceneObject* swatFigure = nullptr;
    };

    explicit GoalScreenController(Parts parts);

    void Init() override;
    void Show() override;

  private:
    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
};

}  // namespace brimble::ui
