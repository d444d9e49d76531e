#pragma once

#include <string>

#include "engine/render/PictureHandle.h"
#include "engine/render/Renderer.h"

namespace brimble::engine {

/// Draws one picture (content/art/<id>.svg) at its object's position: `Size()` world units,
/// with `Pivot()` (0..1 of the size, from the bottom left) on the position, mirrored
/// horizontally with FlipX. An empty picture id draws nothing.
class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() : Renderer(RenderKind::Sprite) {}
    explicit SpriteRenderer(std::string picture, Vec2 size = {1.0f, 1.0f},
                            Vec2 pivot = {0.5f, 0.5f})
        : Renderer(RenderKind::Sprite),
          _picture(PictureHandle::Of(picture)),
          _size(size),
          _pivot(pivot) {}

    /// Picture id: the art file name without ".svg".
    const std::string& Picture() const { return _picture.Id(); }
    void SetPicture(std::string_view picture) { _picture = PictureHandle::Of(picture); }
    /// The same picture as a handle (cheap to compare and to set).
    PictureHandle Handle() const { return _picture; }
    void SetPicture(PictureHandle picture) { _picture = picture; }
    /// Horizontal mirror.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    /// Drawn size in world units (before the motion scale).
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    /// The point of the picture on the object's position: (0.5, 0) bottom centre,
    /// (0.5, 0.5) centre, (0.5, 1) top centre.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

  private:
    PictureHandle _picture;
    Vec2 _size{1.0f, 1.0f};
    Vec2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
};

}  // namespace brimble::engine
