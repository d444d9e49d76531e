#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace brimble::ui {

/// The set-if-changed rule of the views: each call stores the new value only when it differs
/// from the stored one and says whether it did.
class PropertySetter {
  public:
    /// For values: equality by value; floats by ==, except that NaN equals NaN (so a NaN
    /// written over a NaN is no change, and 0 over -0 is none either).
    template <class T>
    static bool SetStruct(T& currentValue, const T& newValue) {
        if (StructEquals(currentValue, newValue)) return false;
        currentValue = newValue;
        return true;
    }

    /// For references (raw or shared pointers): null over null is no change; otherwise the
    /// stored object's own equality decides, and an object over null or null over an object
    /// is a change.
    template <class P>
    static bool SetClass(P& currentValue, const P& newValue) {
        if (currentValue == nullptr && newValue == nullptr) return false;
        if (currentValue != nullptr && ObjectEquals(currentValue, newValue)) return false;
        currentValue = newValue;
        return true;
    }

  private:
    template <class T>
    static bool StructEquals(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    template <class P>
    static bool ObjectEquals(const P& current, const P& other) {
        if (other == nullptr) return false;
        if (current == other) return true;
        using Pointee = std::remove_cvref_t<decltype(*current)>;
        if constexpr (std::equality_comparable<Pointee>) {
            return *current == *other;
        } else {
            return false;  // without an equality of its own an object equals only itself
        }
    }
};

}  // namespace brimble::ui
