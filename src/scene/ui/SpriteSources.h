#pragma once

#include "data/SpriteSource.h"

namespace brimble::scene {

/// The picture tables the screens look names up in, as the scene wires them.
class SpriteSources {
  public:
    /// The goal pictures: one per kind of pedestrian ("goal_man1", ...), and "goal_zombie".
    static data::SpriteSource Goals();
    /// The shop's birds by Bird name: free ("shop_Crow") or caged ("shop_Crow_caged").
    static data::SpriteSource ShopBirds();
    static data::SpriteSource ShopCagedBirds();
};

}  // namespace brimble::scene
