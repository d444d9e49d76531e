#pragma once

#include <span>
#include <string_view>

namespace brimble::platform {

/// The sorting layers of the street, back to front: "Background", "Street", "Default",
/// "Humans", "Bombs", "Fx", "Text". Renderers are drawn by layer, then by order within it.
class SortingLayers {
  public:
    /// The layer names, back to front.
    static std::span<const std::string_view> Names();
    /// Position of `name` in `Names()`; an unknown name sorts as "Default".
    static int IndexOf(std::string_view name);
    /// The index of "Default".
    static int DefaultIndex();
};

}  // namespace brimble::platform
