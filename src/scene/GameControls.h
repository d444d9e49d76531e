#pragma once

#include "engine/backend/ControlBindings.h"

namespace brimble::scene {

/// The game's key table: which on-screen controls each key action presses, and which way the
/// flying bird faces for the arrow keys. Handed to the backend by the launch.
class GameControls {
  public:
    static engine::ControlBindings Bindings();
};

}  // namespace brimble::scene
