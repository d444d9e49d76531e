#pragma once

namespace brimble::engine {
class Engine;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::scene {

/// The screens that close a level: win, lose, and the rate prompt that may come before the
/// win screen.
class ResultScreensBuilder {
  public:
    static void BuildWin(engine::Engine& engine, engine::SceneObject& root);
    static void BuildLose(engine::Engine& engine, engine::SceneObject& root);
    static void BuildRate(engine::Engine& engine, engine::SceneObject& root);
};

}  // namespace brimble::scene
