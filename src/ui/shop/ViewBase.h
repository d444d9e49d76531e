#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "ui/shop/PropertySetter.h"

namespace brimble::ui {

/// A view that redraws itself when one of its properties changes. The engine's entry points
/// (Awake, Start, OnEnable, OnDisable) are its hooks; a derived view overrides the ones it
/// needs, and `Render`. Each property setter hands its field and the new value to
/// `RenderOnStructChange` (or `RenderOnClassChange`) and does nothing else.
class ViewBase : public engine::Component {
  public:
    /// Redraws the view from its fields.
    virtual void Render() {}

  protected:
    template <class T>
    bool SetStruct(T& currentValue, const T& newValue, const std::function<void()>& onChanged) {
        if (!PropertySetter::SetStruct(currentValue, newValue)) return false;
        if (onChanged) onChanged();
        return true;
    }
    template <class P>
    bool SetClass(P& currentValue, const P& newValue, const std::function<void()>& onChanged) {
        if (!PropertySetter::SetClass(currentValue, newValue)) return false;
        if (onChanged) onChanged();
        return true;
    }
    template <class T>
    bool RenderOnStructChange(T& currentValue, const T& newValue) {
        if (!PropertySetter::SetStruct(currentValue, newValue)) return false;
        Render();
        return true;
    }
    template <class P>
    bool RenderOnClassChange(P& currentValue, const P& newValue) {
        if (!PropertySetter::SetClass(currentValue, newValue)) return false;
        Render();
        return true;
    }
};

}  // namespace brimble::ui
