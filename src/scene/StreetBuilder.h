#pragma once

#include "data/LocationData.h"

namespace brimble::engine {
class Engine;
class SceneObject;
class Transform;
}  // namespace brimble::engine

namespace brimble::scene {

/// The street: its pavement, the "Location" area a missing projectile drops out of, and the
/// background layers.
class StreetBuilder {
  public:
    /// The street at the origin, with its pavement and its "Location" trigger covering where
    /// pedestrians walk, from just below the lowest feet up above the bird.
    static engine::SceneObject& BuildStreet(engine::Engine& engine,
                                            const data::LocationData& street);
    /// Sky, far, mid and near layers under `travelling` (an object that moves with the camera),
    /// each a row of tiles wide enough for its drift.
    static engine::SceneObject& BuildBackground(engine::Engine& engine,
                                                const data::LocationData& street,
                                                engine::Transform& travelling);
};

}  // namespace brimble::scene
