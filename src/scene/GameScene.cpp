/*
 * Assembles the whole scene inside one build scope and returns a GameScene with pointers to the
 * parts that others need. The order of creation is also the order of waking, so moving a block
 * changes when its components start. Some parts also need earlier ones: the camera hangs under the
 * bird's spawn root, and the effects manager takes the camera's shake. Remote settings start after
 * the scope has closed.
 */
#include "scene/GameScene.h"

#include <vector>

#include "data/RecordLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/services/RemoteSettings.h"
#include "gameplay/GameController.h"
#include "scene/BirdTemplates.h"
#include "scene/FxTemplates.h"
#include "scene/HumanTemplates.h"
#include "scene/SceneLayout.h"
#include "scene/StreetBuilder.h"
#include "scene/UserInterfaceBuilder.h"
#include "services/ads/AdvertisementManager.h"
#include "services/analytics/SocialSdkController.h"
#include "ui/UIManager.h"
#include "ui/fx/CameraShake.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::scene {

namespace {
// Uses two audio sources on one object, one for effects and one for music, so that the two are
// kept apart. Both must be added before the SoundManager, which receives their addresses.
ui::SoundManager& BuildSound(engine::Engine& engine) {
    engine::SceneObject& object = engine.CreateObject("Sound");
    auto& fx = object.AddComponent<engine::AudioSource>();
    auto& music = object.AddComponent<engine::AudioSource>();
    std::vector<engine::AudioClip> shots;
    for (std::string_view id : ui::sound_ids::Shots) shots.push_back(ui::SoundManager::Clip(id));
    return object.AddComponent<ui::SoundManager>(&fx, std::move(shots), &music,
                                                 ui::SoundManager::Clip(ui::sound_ids::MainTheme),
                                                 ui::SoundManager::Effects{});
}
}  // namespace

GameScene BuildGameScene(engine::Engine& engine) {
    // Its pointers refer to objects the engine owns, so they are valid only as long as those
    // objects are.
    GameScene scene;
    const data::LocationData street = data::RecordLoader::Street();
    // Set before any object is built, so the layer names that the builders and templates use are
    // already known.
    engine.GetSystem<engine::RenderWorld>().SetSortingLayers(engine::SortingLayers(
        {std::begin(SceneLayout::SortingLayers), std::end(SceneLayout::SortingLayers)}));
    {
        // Nothing wakes before the whole scene exists; then everything wakes in this order,
        // the game controller before the screen manager whose screens read it.
        engine::Engine::BuildScope scope(engine);

        StreetBuilder::BuildStreet(engine, street);

        engine::SceneObject& birdRoot = engine.CreateObject("BirdSpawnRoot");
        scene.birdSpawnRoot = &birdRoot.GetTransform();
        // A child of the bird's spawn root, so moving that root carries the camera along.
        engine::SceneObject& cameraObject = engine.CreateObject("MainCamera", scene.birdSpawnRoot);
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, SceneLayout::CameraDepth});
        scene.camera = &cameraObject.AddComponent<engine::Camera>();
        auto& shake = cameraObject.AddComponent<ui::CameraShake>(scene.camera);
        // The background gets the same root as the camera, while BuildStreet above is not given
        // it.
        StreetBuilder::BuildBackground(engine, street, *scene.birdSpawnRoot);

        scene.humanSpawnRoot = &engine.CreateObject("HumanSpawnRoot").GetTransform();

        engine::SceneObject& game = engine.CreateObject("GameController");
        // Receives sources of templates, not finished birds or people, together with the roots
        // under which they are to be spawned.
        scene.gameController = &game.AddComponent<gameplay::GameController>(
            gameplay::GameController::Wiring{street, HumanTemplates::Source(), scene.humanSpawnRoot,
                                             BirdTemplates::Source(), scene.birdSpawnRoot});

        scene.uiManager = UserInterfaceBuilder::Build(engine).GetComponent<ui::UIManager>();

        engine::SceneObject& effects = engine.CreateObject("Effects");
        // The shake made with the camera is passed by address, so the camera has to be built
        // before this.
        scene.fxManager = &effects.AddComponent<ui::FxManager>(
            &effects.GetTransform(), FxTemplates::CoinFx(), FxTemplates::TextFx(), &shake,
            FxTemplates::ZombieFx());
        scene.soundManager = &BuildSound(engine);
        engine.CreateObject("Advertisement").AddComponent<services::AdvertisementManager>();
        engine.CreateObject("SocialSdk").AddComponent<services::SocialSdkController>();
    }
    // Runs after the scope's closing brace, when the scene is complete and has woken.
    engine::RemoteSettings::Instance().Start(engine);
    return scene;
}

}  // namespace brimble::scene
