#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace brimble::engine {

class Engine;

/// A node of the scene: a name, a tag, an on/off switch, a Transform and the components it
/// owns. Created and destroyed only through the Engine (`CreateObject`, `Instantiate`,
/// `Destroy`); the engine owns it.
class SceneObject {
  public:
    SceneObject(Engine& engine, std::string name, std::uint64_t id);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    std::uint64_t Id() const { return _id; }

    /// The object's own switch.
    bool ActiveSelf() const { return _activeSelf; }
    /// Own switch and every parent's switch on.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Switches the object on or off; components below get OnEnable / OnDisable, and tasks
    /// owned by components below are dropped when it goes off.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Engine& GetEngine() const { return *_engine; }
    /// Destroy was requested (it takes effect at the end of the frame).
    bool IsDestroyed() const { return _destroyed; }

    /// Adds a component; it is awakened (and enabled) at once when the object is active and
    /// no template is being built, else when the template is done or the object is activated.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// First component of type T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    /// First T on this object or its descendants, depth first; inactive objects are searched
    /// only with `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (auto* t = child->Object().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    /// Every T on this object and its descendants, depth first, appended to `out`.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (Transform* child : _transform.Children())
            child->Object().template GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// First descendant with this name (depth first), or null.
    SceneObject* FindChild(std::string_view name) const;

  private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);

    // First: physics and the components read the position every step (see Transform).
    Transform _transform;
    Engine* _engine;
    std::string _name;
    std::string _tag = "Untagged";
    std::uint64_t _id;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace brimble::engine
