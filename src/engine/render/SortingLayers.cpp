/*
 * Maps layer names to drawing positions, with "Default" as the fallback for unknown names.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace brimble::engine {

SortingLayers::SortingLayers() : SortingLayers(std::vector<std::string>{}) {}

SortingLayers::SortingLayers(std::vector<std::string> names) : _names(std::move(names)) {
    auto it = std::find(_names.begin(), _names.end(), kDefault);
    if (it == _names.end()) it = _names.insert(_names.begin(), std::string(kDefault));
    // {"Back", "Front"} becomes {"Default", "Back", "Front"} with index 0; {"Back", "Default"}
    // stays as given with index 1.
    _default = int(it - _names.begin());
}

int SortingLayers::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return int(i);
    return _default;
}

}  // namespace brimble::engine
