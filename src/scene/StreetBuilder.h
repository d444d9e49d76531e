#pragma once

#include "data/LocationData.h"

namespace brimble::platform {
class Engine;
class SceneObject;
class Transform;
}  // namespace brimble::platform

namespace brimble::scene {

/// The street: its pavement, the "Location" area a missing projectile drops out of, and the
/// background layers.
class StreetBuilder {
  public:
    /// The street at the origin, with its pavement and its "Location" trigger covering where
    /// pedestrians walk, from just below the lowest feet up above the bird.
    static platform::SceneObject& BuildStreet(platform::Engine& engine,
                                              const data::LocationData& street);
    /// Sky, far, mid and near layers under `travelling` (an object that moves with the camera),
    /// each a row of tiles wide enough for its drift.
    static platform::SceneObject& BuildBackground(platform::Engine& engine,
                                                  const data::LocationData& street,
                                                  platform::Transform& travelling);
};

}  // namespace brimble::scene
