/*
 * Keeps local positions and parent links consistent when an object is moved or re-parented, and
 * searches the hierarchy by name.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace brimble::engine {

void Transform::SetPosition(Vec3 world) {
    // Under a parent at x = 3, a world x of 5 is stored as 2.
    _local = _parent ? world - _parent->Position() : world;
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    assert(parent != this && (parent == nullptr || !parent->IsChildOf(*this)));
    // Taken before relinking, because Position() walks the current parents.
    const Vec3 world = Position();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (keepWorldPosition) SetPosition(world);
    // The object may have moved under an inactive parent or left one; at the top of the scene the
    // parent counts as active.
    _owner->GetEngine().ApplyActive(*_owner,
                                    _parent ? _parent->Object().ActiveInHierarchy() : true);
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->Object().Name() == name) return child;
        if (Transform* t = child->Find(name)) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = _parent; t != nullptr; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace brimble::engine
