#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {

/// An orthographic camera. The scene's main camera rides with the bird spawn root; the window
/// backend sets its aspect from the window's shape (headless it stays 16:9).
class Camera : public Component {
  public:
    /// The main camera: the most recently awakened camera marked main that still lives.
    static Camera* Main();

    /// Half the visible world height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    /// Width divided by height of what the camera shows.
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect; }
    bool IsMain() const { return _isMain; }
    void SetMain(bool main);
    /// A world offset added where the view is drawn (a shake), and nowhere else: the
    /// camera's transform, and everything that reads it, never moves with it.
    Vec2 DrawOffset() const { return _drawOffset; }
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }

  protected:
    void Awake() override;

  private:
    float _orthographicSize = 5.0f;
    float _aspect = 16.0f / 9.0f;
    bool _isMain = true;
    Vec2 _drawOffset;
};

}  // namespace brimble::engine
