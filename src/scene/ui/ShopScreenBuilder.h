#pragma once

namespace brimble::platform {
class Engine;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::scene {

/// The bird shop: the balance, a close, and one card per bird.
class ShopScreenBuilder {
  public:
    static void Build(platform::Engine& engine, platform::SceneObject& root);
};

}  // namespace brimble::scene
