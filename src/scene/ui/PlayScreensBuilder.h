#pragma once

namespace brimble::engine {
class Engine;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::scene {

/// The screens that lead into a level and carry its controls: lobby, goal and game.
class PlayScreensBuilder {
  public:
    static void BuildLobby(engine::Engine& engine, engine::SceneObject& root);
    static void BuildGoal(engine::Engine& engine, engine::SceneObject& root);
    static void BuildGameScreen(engine::Engine& engine, engine::SceneObject& root);
};

}  // namespace brimble::scene
