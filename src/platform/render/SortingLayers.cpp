/*
 * Turns layer names into draw positions by searching one fixed table from back to front.
 */
#include "platform/render/SortingLayers.h"

#include <array>

namespace brimble::platform {

namespace {
constexpr std::array<std::string_view, 7> kNames = {"Background", "Street", "Default", "Humans",
                                                    "Bombs",      "Fx",     "Text"};
// Must match the position of "Default" in kNames; reordering the table without it would misplace
// unknown names.
constexpr int kDefault = 2;
}  // namespace

std::span<const std::string_view> SortingLayers::Names() {
    return kNames;
}

int SortingLayers::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return int(i);
    return kDefault;
}

int SortingLayers::DefaultIndex() {
    return kDefault;
}

}  // namespace brimble::platform
