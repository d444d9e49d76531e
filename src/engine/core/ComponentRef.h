#pragma once

#include "engine/core/SlotTable.h"

namespace brimble::engine {

/// A component's id: its engine's slot among the engines and its own slot in that engine, each
/// with its generation. Destroying the component (or its engine) changes a generation, so an id
/// kept from before finds nothing.
struct ComponentId {
    SlotId engine;
    SlotId component;
    bool operator==(const ComponentId&) const = default;
};

/// A handle on a component that knows when it is gone: `Get` is the component while it lives
/// and null from the moment it is destroyed (its callbacks run), long before its memory goes,
/// and after its engine is gone. In place of a pointer kept across frames and cleared by hand.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    /// `component` must belong to an engine (made by `AddComponent`).
    explicit ComponentRef(const T& component);

    /// Defined with `Engine`, which resolves the id.
    T* Get() const;
    /// The same component, live or not.
    bool Is(const T& component) const;
    bool operator==(const ComponentRef&) const = default;

  private:
    ComponentId _id;
};

}  // namespace brimble::engine
