#pragma once

#include <cstdint>

namespace brimble::engine {

class Component;
class Engine;

/// A component's id: its slot in the engine's table and the slot's generation. Destroying the
/// component gives the slot a new generation, so an id kept from before finds nothing.
struct ComponentId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no component
    bool operator==(const ComponentId&) const = default;
};

/// A handle on a component that knows when it is gone: `Get` is the component while it lives
/// and null from the moment it is destroyed (its callbacks run), long before its memory goes.
/// In place of a pointer kept across frames and cleared by hand.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    /// `component` must belong to an engine (made by `AddComponent`). Defined with `Engine`.
    explicit ComponentRef(T& component);

    T* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    /// The same component, live or not.
    bool Is(const T& component) const;
    bool operator==(const ComponentRef&) const = default;

  private:
    Engine* _engine = nullptr;
    ComponentId _id;
};

}  // namespace brimble::engine
