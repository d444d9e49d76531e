#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimble::data {

/// A picture under a text id; `sprite` is a picture id naming content/art/<sprite>.svg.
struct SpriteDescriptor {
    std::string id;
    std::string sprite;
};

/// Pictures by id: the goal pictures (the `Human` names and "zombie") and the shop's bird
/// pictures (the `Bird` names).
struct SpriteSource {
    std::vector<SpriteDescriptor> sprites;

    /// The picture of the first descriptor with `id`, or null when none has it (or its picture
    /// is empty). The pointer lives as long as `sprites` is unchanged.
    const std::string* GetSprite(std::string_view id) const;
};

}  // namespace brimble::data
