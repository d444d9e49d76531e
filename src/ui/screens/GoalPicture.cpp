#include "ui/screens/GoalPicture.h"

#include <string>
#include <string_view>

#include "data/Enums.h"
#include "engine/ui/Image.h"

namespace brimble::ui {

void GoalPicture::Apply(engine::Image& image, const data::SpriteSource& goalSprites,
                        const data::LevelData& level) {
    const std::string_view id =
        level.goal == data::LevelGoal::zombieCount ? "zombie" : data::ToString(level.goalType);
    const std::string* picture = goalSprites.GetSprite(id);
    // Without a picture the badge stays empty rather than showing a blank rectangle.
    image.SetPicture(picture ? *picture : std::string());
    image.SetEnabled(picture != nullptr);
}

}  // namespace brimble::ui
