#pragma once

namespace brimble::engine {
class Camera;
class Engine;
class Transform;
}  // namespace brimble::engine

namespace brimble::gameplay {
class GameController;
}
namespace brimble::ui {
class FxManager;
class SoundManager;
class UIManager;
}  // namespace brimble::ui

namespace brimble::scene {

/// The parts of the built scene that the application, the simulator and tests reach for.
/// The engine owns all of them.
struct GameScene {
    gameplay::GameController* gameController = nullptr;
    ui::UIManager* uiManager = nullptr;
    ui::FxManager* fxManager = nullptr;
    ui::SoundManager* soundManager = nullptr;
    engine::Transform* birdSpawnRoot = nullptr;
    engine::Transform* humanSpawnRoot = nullptr;
    engine::Camera* camera = nullptr;
};

/// Builds the whole game scene in `engine`: the street with its "Location" area and background
/// layers, the two spawn roots with the camera riding on the bird's, the game controller, the
/// screen manager with its screens, effects, sound, adverts and the social SDK; and asks the
/// remote settings for their answer. Start-up runs in the first frame. Throws
/// engine::ContentError when a record the scene needs is missing or malformed.
GameScene BuildGameScene(engine::Engine& engine);

}  // namespace brimble::scene
