#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brimble::engine {
class Image;
}

namespace brimble::ui {

/// The stars of the win screen, earned by the projectiles the bird still carries when the
/// level is won: half or more of its load left earns three, a quarter or more two, fewer one.
/// It only shows them; nothing is kept or reported.
class WinStars : public engine::Component {
  public:
    static constexpr int MaxStars = 3;

    /// The stars for `dropsLeft` of a load of `dropsCarried`; 1 .. MaxStars.
    static int Earned(int dropsLeft, int dropsCarried);

    /// `stars`: the MaxStars pictures, left to right.
    explicit WinStars(std::vector<engine::Image*> stars);

    int Shown() const { return _shown; }

  protected:
    /// With the win screen: counts the stars of the level just won, except on the way back
    /// from the bird shop, where the bird may be another one.
    void OnEnable() override;

  private:
    void Show(int earned);

    std::vector<engine::Image*> _stars;
    int _shown = MaxStars;
};

}  // namespace brimble::ui
