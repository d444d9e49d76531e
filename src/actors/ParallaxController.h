#pragma once

#include "data/LocationData.h"
#include "engine/core/Component.h"

namespace brimble::engine {
class Camera;
}

namespace brimble::actors {

/// A background layer that shifts sideways with the camera's distance from the middle of the
/// street: `value` 0 travels with the camera, 1 stays still in the world. Meant for layers
/// hung under an object that travels with the camera.
class ParallaxController : public engine::Component {
  public:
    ParallaxController(data::LocationData locationData, float parallax)
        : value(parallax), _locationData(locationData) {}

    /// The layer's parallax factor.
    float value;

  protected:
    void Start() override;
    void Update() override;

  private:
    data::LocationData _locationData;
    engine::Camera* _camera = nullptr;
};

}  // namespace brimble::actors
