#pragma once

namespace brimble::engine {
class Engine;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::scene {

/// The bird shop: the balance, a close, and one card per bird.
class ShopScreenBuilder {
  public:
    static void Build(engine::Engine& engine, engine::SceneObject& root);
};

}  // namespace brimble::scene
