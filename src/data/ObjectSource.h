#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace brimble::data {

/// An object template under a text id (a `Human` or `Bird` name).
struct ObjectDescriptor {
    std::string id;
    engine::ObjectTemplate objectTemplate;
};

/// Object templates by id, as the scene wires them (the game controller's pedestrian and bird
/// templates).
struct ObjectSource {
    std::vector<ObjectDescriptor> objects;

    /// The template of the first descriptor with `id`, or null when none has it (or its
    /// template is empty). The pointer lives as long as `objects` is unchanged.
    const engine::ObjectTemplate* GetObject(std::string_view id) const;
};

}  // namespace brimble::data
