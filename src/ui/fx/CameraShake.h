#pragma once

#include "engine/core/Component.h"

namespace brimble::engine {
class Camera;
}

namespace brimble::ui {

/// A light, quickly settling shake of the street's picture: it moves only where the camera's
/// view is drawn (Camera::DrawOffset), never the camera itself, so nothing in play sees it.
/// The wobble is a fixed pattern, not drawn from the game's Random.
class CameraShake : public engine::Component {
  public:
    /// How far the view moves at the start of a shake, in world units (a few pixels).
    static constexpr float Amplitude = 0.07f;
    static constexpr float Seconds = 0.22f;

    explicit CameraShake(engine::Camera* camera);

    /// Starts a shake, or starts the running one again at full strength.
    void Shake();
    bool IsShaking() const { return _left > 0.0f; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    engine::Camera* _camera;
    float _left = 0.0f;
    float _time = 0.0f;
};

}  // namespace brimble::ui
