#pragma once

namespace brimble::engine {
class Engine;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::scene {

/// Builds the interface: a canvas carrying the screen manager, with the eight screens below
/// it and their content. Every control has a stable object name (docs/controls.md), which the
/// bot, the keyboard map and the screenshot tests find it by. Call it inside the scene's
/// build scope, after the game controller exists: the manager registers the screens when it
/// wakes, and the shop's cards must be switched on then.
class UserInterfaceBuilder {
  public:
    /// Returns the manager's object.
    static engine::SceneObject& Build(engine::Engine& engine);
};

}  // namespace brimble::scene
