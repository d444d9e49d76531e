#pragma once

#include "data/LevelData.h"
#include "data/SpriteSource.h"

namespace brimble::engine {
class Image;
}

namespace brimble::ui {

/// The level's goal as a picture, the same on the goal and the game screen: "zombie" for a
/// zombie goal, else the goal kind's name.
class GoalPicture {
  public:
    static void Apply(engine::Image& image, const data::SpriteSource& goalSprites,
                      const data::LevelData& level);
};

}  // namespace brimble::ui
