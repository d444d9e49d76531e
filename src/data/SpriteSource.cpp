/*
 * Looks up a picture by id; one null check covers both a missing and an empty picture.
 */
#include "data/SpriteSource.h"

#include "data/DescriptorLookup.h"

namespace brimble::data {

const std::string* SpriteSource::GetSprite(std::string_view id) const {
    const SpriteDescriptor* found = FindDescriptor(sprites, id);
    return found && !found->sprite.empty() ? &found->sprite : nullptr;
}

}  // namespace brimble::data
