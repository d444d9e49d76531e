#pragma once

#include "data/Enums.h"
#include "data/ObjectSource.h"
#include "engine/core/Engine.h"

namespace brimble::scene {

/// The five birds: picture and flight animation, drop anchor, target line, and a
/// BirdController with the bird's record.
class BirdTemplates {
  public:
    /// Reads the records now, so that a content defect surfaces while the scene is built.
    static engine::ObjectTemplate Create(data::Bird bird);
    /// One template per Bird name.
    static data::ObjectSource Source();
};

}  // namespace brimble::scene
