#pragma once

#include <string_view>

namespace brimble::scene {

/// Where things stand in the street, in world units. The street runs along x from 0 to its
/// length; both spawn roots sit at its origin and the camera (half-height 5) rides with the
/// bird spawn root, so the view spans y -5..5.
struct SceneLayout {
    static constexpr float BirdHeight = 3.4f;
    static constexpr float PavementTop = -1.2f;
    /// The street's picture reaches down past the bottom of the view.
    static constexpr float StreetDepth = 4.0f;
    /// The street's area reaches this far below the lowest feet: a projectile that drops out
    /// of it there has missed.
    static constexpr float LocationMarginBelowFeet = 0.5f;
    static constexpr float LocationTop = 7.0f;
    static constexpr float CameraDepth = -10.0f;
    /// The street's sorting layers, back to front; the templates name theirs from these.
    static constexpr std::string_view SortingLayers[] = {
        "Background", "Street", "Default", "Humans", "Bombs", "Fx", "Text"};
};

}  // namespace brimble::scene
