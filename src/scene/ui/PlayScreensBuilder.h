#pragma once

namespace brimble::platform {
class Engine;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::scene {

/// The screens that lead into a level and carry its controls: lobby, goal and game.
class PlayScreensBuilder {
  public:
    static void BuildLobby(platform::Engine& engine, platform::SceneObject& root);
    static void BuildGoal(platform::Engine& engine, platform::SceneObject& root);
    static void BuildGame(platform::Engine& engine, platform::SceneObject& root);
};

}  // namespace brimble::scene
