/*
 * Builds lookup tables from a name to a picture by walking the enum values, so a new bird or kind
 * of human gets its entry without an edit here, provided a picture under the prefixed name exists.
 */
#include "scene/ui/SpriteSources.h"

#include <string>

#include "data/Enums.h"

namespace brimble::scene {

namespace {
data::SpriteSource BirdSprites(const std::string& suffix) {
    data::SpriteSource sprites;
    for (data::Bird bird : data::EnumValues<data::Bird>()) {
        const std::string name(data::ToString(bird));
        sprites.sprites.push_back({name, "shop_" + name + suffix});
    }
    return sprites;
}
}  // namespace

data::SpriteSource SpriteSources::Goals() {
    data::SpriteSource sprites;
    for (data::Human kind : data::EnumValues<data::Human>()) {
        const std::string name(data::ToString(kind));
        sprites.sprites.push_back({name, "goal_" + name});
    }
    // The one entry whose name does not come from the enum; it is always last.
    sprites.sprites.push_back({"zombie", "goal_zombie"});
    return sprites;
}

data::SpriteSource SpriteSources::ShopBirds() {
    return BirdSprites("");
}

data::SpriteSource SpriteSources::ShopCagedBirds() {
    return BirdSprites("_caged");
}

}  // namespace brimble::scene
