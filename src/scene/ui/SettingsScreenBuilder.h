#pragma once

namespace brimble::engine {
class Engine;
class SceneObject;
}  // namespace brimble::engine

namespace brimble::scene {

/// The settings screen: three switches, sharing, the version and a close.
class SettingsScreenBuilder {
  public:
    static void Build(engine::Engine& engine, engine::SceneObject& root);
};

}  // namespace brimble::scene
