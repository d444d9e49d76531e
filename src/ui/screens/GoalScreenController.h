#pragma once

#include "data/SpriteSource.h"
#include "ui/ScreenController.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::platform {
class Image;
class Label;
}  // namespace brimble::platform

namespace brimble::ui {

/// The two seconds before a level: its goal as a picture and a count ("x5").
class GoalScreenController : public ScreenController {
  public:
    struct Parts {
        data::SpriteSource goalSprites;
        platform::Image* goalImage = nullptr;
        platform::Label* goalText = nullptr;
    };

    explicit GoalScreenController(Parts parts);

    void Init() override;
    void Show() override;

  private:
    Parts _parts;
    gameplay::GameController* _gameController = nullptr;
};

}  // namespace brimble::ui
