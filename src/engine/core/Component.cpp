/*
 * Forwards a component's calls to its scene object and engine; tasks are filed under the
 * component's own pointer, which is how StopAllTasks finds them.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace brimble::engine {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

Engine& Component::GetEngine() const {
    return _object->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _object->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    if (!_awakened) return;  // Awake has not run: the object was never active yet.
    // Under an inactive object the switch flips without a Wake; _enabledCalled keeps an already
    // enabled component from being woken twice.
    if (enabled && _object->ActiveInHierarchy() && !_enabledCalled) {
        GetEngine().Wake(*this);
    } else if (!enabled && _enabledCalled) {
        // Cleared before the hook runs, so an OnDisable that switches the component back on finds
        // the flag down and can reach Wake again.
        _enabledCalled = false;
        OnDisable();
    }
    GetEngine().Relist(*this);
}

void Component::StartTask(Task task) {
    GetEngine().Tasks().Start(this, std::move(task));
}

void Component::Invoke(double seconds, std::function<void()> fn) {
    GetEngine().Tasks().Invoke(this, seconds, std::move(fn));
}

void Component::InvokeNextFrame(std::function<void()> fn) {
    GetEngine().Tasks().InvokeAfterFrames(this, 1, std::move(fn));
}

void Component::StopAllTasks() {
    GetEngine().Tasks().CancelOwnedBy(this);
}

}  // namespace brimble::engine
