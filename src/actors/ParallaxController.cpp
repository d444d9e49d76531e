/*
 * Every frame the layer's local x is worked out afresh from the camera's position, so no error
 * builds up.
 */
#include "actors/ParallaxController.h"

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace brimble::actors {

void ParallaxController::Start() {
    _camera = platform::Camera::Main();
}

void ParallaxController::Update() {
    if (!_camera) return;
    platform::Transform& transform = GetTransform();
    const float cameraX = _camera->GetTransform().Position().x;
    // With a length of 40, the camera at 10 and a value of 0.5, x is (20 - 10) * 0.5 = 5.
    const float x = (_locationData.length * 0.5f - cameraX) * value;
    transform.SetLocalPosition({x, transform.LocalPosition().y, 0.0f});
}

}  // namespace brimble::actors
