#pragma once

namespace brimble::platform {
class Engine;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::scene {

/// The screens that close a level: win, lose, and the rate prompt that may come before the
/// win screen.
class ResultScreensBuilder {
  public:
    static void BuildWin(platform::Engine& engine, platform::SceneObject& root);
    static void BuildLose(platform::Engine& engine, platform::SceneObject& root);
    static void BuildRate(platform::Engine& engine, platform::SceneObject& root);
};

}  // namespace brimble::scene
