/*
 * Records a scene node's own changes first, then passes them to the engine: switching goes through
 * `ApplyActive`, new components through `Register`.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"

namespace brimble::engine {

SceneObject::SceneObject(Engine& engine, std::string name, std::uint64_t id)
    : _transform(*this), _engine(&engine), _name(std::move(name)), _id(id) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    _activeSelf = active;
    Transform* parent = _transform.Parent();
    // A root has no parent to hold it off, so it is treated as under an active one.
    _engine->ApplyActive(*this, parent ? parent->Object().ActiveInHierarchy() : true);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    Transform* t = _transform.Find(name);
    return t ? &t->Object() : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move below empties `component`.
    Component& c = *component;
    c._object = this;
    _components.push_back(std::move(component));
    _engine->Register(c);
}

}  // namespace brimble::engine
