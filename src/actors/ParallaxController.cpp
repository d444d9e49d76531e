/*
 * Sets a background layer's local x from the camera's distance to the street's middle, times
 * `value`: length 100, camera at 40 and `value` 0.5 give x 5.
 */
#include "actors/ParallaxController.h"

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brimble::actors {

void ParallaxController::Start() {
    _camera = engine::Camera::Main();
}

void ParallaxController::Update() {
    if (!_camera) return;
    engine::Transform& transform = GetTransform();
    const float cameraX = _camera->GetTransform().Position().x;
    const float x = (_locationData.length * 0.5f - cameraX) * value;
    transform.SetLocalPosition({x, transform.LocalPosition().y, 0.0f});
}

}  // namespace brimble::actors
