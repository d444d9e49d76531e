#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace brimble::engine {

class SceneObject;
class Engine;

/// Placement of a scene object: a local position relative to its parent. There is no rotation
/// or scale in this game; a world position is the parent's world position plus the local one.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_owner; }

    Vec3 LocalPosition() const { return _local; }
    void SetLocalPosition(Vec3 p) { _local = p; }
    /// World position (walks up the parents).
    Vec3 Position() const {
        // Inline: physics reads every body's position before and after each step.
        Vec3 p = _local;
        for (const Transform* t = _parent; t != nullptr; t = t->_parent) p = p + t->_local;
        return p;
    }
    void SetPosition(Vec3 world);
    /// Moves by `dx` along the object's own x axis (no rotation: the parent's x axis).
    void TranslateX(float dx) { _local.x += dx; }

    Transform* Parent() const { return _parent; }
    /// Re-parents under `parent` (null: top of the scene). With `keepWorldPosition` the world
    /// position stays and the local one is recomputed; otherwise the local position stays.
    void SetParent(Transform* parent, bool keepWorldPosition = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Transform* GetChild(int i) const { return _children[std::size_t(i)]; }
    /// First descendant (depth first, parents before children) whose object has this name.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

  private:
    friend class Engine;
    // The position and the parent first, side by side: reading a world position touches one
    // cache line per level, most of the time (the scene object starts with this).
    Vec3 _local;
    Transform* _parent = nullptr;
    SceneObject* _owner;
    std::vector<Transform*> _children;
};

}  // namespace brimble::engine
