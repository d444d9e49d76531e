#include "engine/core/Camera.h"

#include "engine/core/Engine.h"

namespace brimble::engine {

namespace {
// Null by itself once the camera or its engine is gone.
ComponentRef<Camera>& MainCamera() {
    static ComponentRef<Camera> main;
    return main;
}
}  // namespace

Camera* Camera::Main() {
    return MainCamera().Get();
}

void Camera::SetMain(bool main) {
    _isMain = main;
    if (main)
        MainCamera() = ComponentRef<Camera>(*this);
    else if (MainCamera().Is(*this))
        MainCamera() = {};
}

void Camera::Awake() {
    if (_isMain) MainCamera() = ComponentRef<Camera>(*this);
}

}  // namespace brimble::engine
