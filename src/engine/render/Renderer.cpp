/*
 * Lists a renderer in the RenderWorld while it is enabled, and brings its animated motion up to
 * date when that is read. The animator's tick is compared with the one last taken, so repeated
 * reads within a tick compute the motion once.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/RenderWorld.h"

namespace brimble::engine {

namespace {
std::uint64_t NextSequence() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

Renderer::Renderer(RenderKind kind) : _kind(kind), _sequence(NextSequence()) {}

Renderer::~Renderer() {
    if (_world) _world->Remove(*this);
    // The animator is still enabled (it unlinks when disabled): it must not write here.
    if (_motionSource) {
        _motionSource->_motionOn = nullptr;
        _motionSource->_moving = false;
    }
}

void Renderer::SetSortingLayer(std::string_view name) {
    _layerName.assign(name);
    if (_world) _layerIndex = _world->Layers().IndexOf(name);
}

void Renderer::ResolveMotion() const {
    _motionSource->CatchUpClock();
    if (_motionTick == _motionSource->_motionTick) return;
    // Stored before the write: a motion setter called from WriteMotion comes back here through
    // Resolve, and the equal tick ends that nested call.
    _motionTick = _motionSource->_motionTick;
    _motionSource->WriteMotion(*const_cast<Renderer*>(this));
}

void Renderer::ClearMotion() {
    // Takes the pending motion first; otherwise the next read would write it over the neutral
    // values.
    Resolve();
    _motionOffset = {};
    _motionScale = 1.0f;
    _motionAlpha = 1.0f;
    _flash = 0.0f;
}

Color Renderer::DrawnTint() const {
    Resolve();
    Color c = _tint;
    c.a *= _motionAlpha;
    return c;
}

Vec3 Renderer::DrawnPosition() const {
    Resolve();
    const Vec3 p = GetTransform().Position();
    return {p.x + _motionOffset.x, p.y + _motionOffset.y, p.z};
}

void Renderer::OnEnable() {
    GetEngine().GetSystem<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    if (_world) _world->Remove(*this);
}

}  // namespace brimble::engine
