#include "engine/core/Camera.h"

namespace brimble::engine {

namespace {
Camera*& MainCamera() {
    static Camera* main = nullptr;
    return main;
}
}  // namespace

Camera* Camera::Main() {
    return MainCamera();
}

void Camera::SetMain(bool main) {
    _isMain = main;
    if (main)
        MainCamera() = this;
    else if (MainCamera() == this)
        MainCamera() = nullptr;
}

void Camera::Awake() {
    if (_isMain) MainCamera() = this;
}

void Camera::OnDestroy() {
    if (MainCamera() == this) MainCamera() = nullptr;
}

}  // namespace brimble::engine
