#pragma once

#include "data/Enums.h"
#include "data/ObjectSource.h"
#include "engine/core/Engine.h"

namespace brimble::scene {

/// The eleven pedestrian kinds: tagged root ("Human", "Police" or "Soldier") with picture,
/// an animator holding a state per HumanState name and the "Flash" trigger, a trigger
/// collider, the fx anchor and the goal pointer, and a HumanController with the kind's record.
class HumanTemplates {
  public:
    /// Reads the records now, so that a content defect surfaces while the scene is built.
    static engine::ObjectTemplate Create(data::Human kind);
    /// One template per Human name.
    static data::ObjectSource Source();
};

}  // namespace brimble::scene
