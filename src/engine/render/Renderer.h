#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brimble::engine {

class Animator;
class RenderWorld;

/// What a renderer draws; lets the backend pick the concrete type without a dynamic cast.
enum class RenderKind { Sprite, Line, Text };

/// Base of what is drawn in the world: a sorting layer and an order, a tint, and the motion an
/// Animator lays over it (offset, scale, alpha, flash). A renderer is listed in the
/// RenderWorld while it is enabled and its object active.
class Renderer : public Component {
  public:
    ~Renderer() override;

    RenderKind Kind() const { return _kind; }

    /// Sorting layer by name (see RenderWorld::Layers; unknown names sort as "Default").
    const std::string& SortingLayer() const { return _layerName; }
    void SetSortingLayer(std::string_view name);
    /// Index of the sorting layer in the world's layers, while listed in a RenderWorld.
    int SortingLayerIndex() const { return _layerIndex; }
    /// Order within the layer; higher is drawn later (in front).
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }

    /// Colour multiplied into what is drawn (for text and lines: their colour).
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Animation motion: a draw offset in world units added to the object's position.
    Vec2 MotionOffset() const {
        Resolve();
        return _motionOffset;
    }
    void SetMotionOffset(Vec2 offset) {
        Resolve();
        _motionOffset = offset;
    }
    /// Animation motion: a factor on the drawn size (1: as authored).
    float MotionScale() const {
        Resolve();
        return _motionScale;
    }
    void SetMotionScale(float scale) {
        Resolve();
        _motionScale = scale;
    }
    /// Animation motion: a factor on the tint's alpha (1: opaque as tinted).
    float MotionAlpha() const {
        Resolve();
        return _motionAlpha;
    }
    void SetMotionAlpha(float alpha) {
        Resolve();
        _motionAlpha = alpha;
    }
    /// How white-hot the drawing is, 0 (not at all) to 1 (pure white); the hit flash.
    float Flash() const { return _flash; }
    void SetFlash(float amount) { _flash = amount; }
    /// Resets offset, scale, alpha and flash to neutral.
    void ClearMotion();

    /// The tint as drawn: alpha times the motion alpha.
    Color DrawnTint() const;
    /// Where the drawing is anchored: the object's world position plus the motion offset.
    Vec3 DrawnPosition() const;
    /// Creation number: ties of layer and order are drawn in creation order.
    std::uint64_t Sequence() const { return _sequence; }

  protected:
    explicit Renderer(RenderKind kind);
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Animator;
    friend class RenderWorld;
    // An animator with motion leaves it here only when it is read: nobody reads the motion
    // of what is not drawn (the headless game draws nothing).
    void Resolve() const {
        if (_motionSource) ResolveMotion();
    }
    void ResolveMotion() const;

    RenderKind _kind;
    std::string _layerName = "Default";
    int _layerIndex = 0;
    int _order = 0;
    Color _tint = Color::White();
    mutable Vec2 _motionOffset;
    mutable float _motionScale = 1.0f;
    mutable float _motionAlpha = 1.0f;
    Animator* _motionSource = nullptr;
    mutable std::uint32_t _motionTick = 0;  // the source's tick the motion above is from
    float _flash = 0.0f;
    std::uint64_t _sequence;
    RenderWorld* _world = nullptr;
    int _slot = -1;  // index in the RenderWorld's list while registered
};

}  // namespace brimble::engine
