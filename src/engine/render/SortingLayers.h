#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brimble::engine {

/// A world's sorting layers, back to front: renderers are drawn by layer, then by order within
/// it. The scene names its layers (`RenderWorld::SetSortingLayers`); there is always a
/// "Default", and a name not in the list sorts as "Default".
class SortingLayers {
  public:
    static constexpr std::string_view kDefault = "Default";

    /// "Default" only.
    SortingLayers();
    /// `names` back to front; "Default" is added at the front when it is not among them.
    explicit SortingLayers(std::vector<std::string> names);

    std::span<const std::string> Names() const { return _names; }
    /// Position of `name` in `Names()`; an unknown name gives the index of "Default".
    int IndexOf(std::string_view name) const;

  private:
    std::vector<std::string> _names;
    int _default = 0;
};

}  // namespace brimble::engine
