#pragma once

namespace brimble::platform {
class Engine;
class SceneObject;
}  // namespace brimble::platform

namespace brimble::scene {

/// The settings screen: three switches, sharing, the version and a close.
class SettingsScreenBuilder {
  public:
    static void Build(platform::Engine& engine, platform::SceneObject& root);
};

}  // namespace brimble::scene
