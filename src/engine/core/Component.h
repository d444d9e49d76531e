#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ComponentRef.h"
#include "engine/core/Task.h"

namespace brimble::engine {

class Collider2D;
class Engine;
class SceneObject;
class Transform;

/// Base of every behaviour attached to a scene object. The engine calls the protected entry
/// points in this order over a component's life:
///   Awake (on creation, once the object is first active) -> OnEnable -> Start (once, before
///   the first Update) -> Update (every frame) / FixedUpdate (every fixed step) ->
///   OnTriggerEnter2D / OnTriggerExit2D (after a physics step) -> OnApplicationPause ->
///   OnDisable -> OnDestroy.
/// A component belongs to its object, which owns it; never delete one yourself.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    /// The component's own switch (a disabled component gets no Update).
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Own switch on and the object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    /// Its id in its engine, for a `ComponentRef`.
    ComponentId Id() const { return _id; }

    /// Starts a delayed task owned by this component (see Task).
    void StartTask(Task task);
    /// Calls `fn` after `seconds` of game time, unless this object is destroyed or switched off.
    void Invoke(double seconds, std::function<void()> fn);
    /// Calls `fn` in the next frame's delayed-task phase.
    void InvokeNextFrame(std::function<void()> fn);
    /// Drops this component's pending tasks.
    void StopAllTasks();

    /// Delivered by the physics layer after a step; forwards to the entry points.
    void SendTriggerEnter(Collider2D& other) { OnTriggerEnter2D(other); }
    void SendTriggerExit(Collider2D& other) { OnTriggerExit2D(other); }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's default: a component that does not override a hook leaves its list.
    virtual void Update() { _idleHooks |= kUpdateHook; }
    virtual void FixedUpdate() { _idleHooks |= kFixedUpdateHook; }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend class HookLists;

    // Which of the engine's per-hook lists hold this component, and which hooks it leaves
    // empty (found out on the first call).
    static constexpr std::uint8_t kUpdateHook = 1;
    static constexpr std::uint8_t kFixedUpdateHook = 2;

    SceneObject* _object = nullptr;
    ComponentId _id;
    std::uint64_t _order = 0;  // place in the frame order: when it was added
    std::uint8_t _listed = 0;
    std::uint8_t _idleHooks = 0;
    bool _enabled = true;
    bool _awakened = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
};

}  // namespace brimble::engine
