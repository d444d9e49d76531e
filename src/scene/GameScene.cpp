/*
 * Assembles the playable scene inside an engine and hands back plain pointers to the parts other
 * code needs. The street record and the sorting layers come first, then every object is created
 * inside one build scope, and the remote settings start once that scope has closed. The bird spawn
 * root is the moving centre: the camera and the background hang from it, so moving that root moves
 * the view. The street and the pedestrians' root stay outside it.
 */
#include "scene/GameScene.h"

#include <vector>

#include "data/RecordLoader.h"
#include "gameplay/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"
#include "platform/services/RemoteSettings.h"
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
// Two audio sources share the object, one for the shots and one for the music, so neither has to
// interrupt the other. The manager receives pointers to both, which is why they are added before
// it.
ui::SoundManager& BuildSound(platform::Engine& engine) {
    platform::SceneObject& object = engine.CreateObject("Sound");
    auto& fx = object.AddComponent<platform::AudioSource>();
    auto& music = object.AddComponent<platform::AudioSource>();
    std::vector<platform::AudioClip> shots = {platform::AudioClip("shot_0"),
                                              platform::AudioClip("shot_1"),
                                              platform::AudioClip("shot_2")};
    return object.AddComponent<ui::SoundManager>(&fx, std::move(shots), &music,
                                                 platform::AudioClip("main_theme"),
                                                 ui::SoundManager::Effects{});
}
}  // namespace

GameScene BuildGame(platform::Engine& engine) {
    GameScene scene;
    // Read before any object is created, so a bad street record throws while the engine is still
    // without scene objects.
    const data::LocationData street = data::RecordLoader::Street();
    // Renderers name their sorting layer by string, so the list is in place before the first of
    // them is built.
    engine.GetSystem<platform::RenderWorld>().SetSortingLayers(platform::SortingLayers(
        {std::begin(SceneLayout::SortingLayers), std::end(SceneLayout::SortingLayers)}));
    {
        // Nothing wakes before the whole scene exists; then everything wakes in this order,
        // the game controller before the screen manager whose screens read it.
        platform::Engine::BuildScope scope(engine);

        StreetBuilder::BuildStreet(engine, street);

        platform::SceneObject& birdRoot = engine.CreateObject("BirdSpawnRoot");
        scene.birdSpawnRoot = &birdRoot.GetTransform();
        // The depth set below is relative to the bird root, as the camera is its child.
        platform::SceneObject& cameraObject =
            engine.CreateObject("MainCamera", scene.birdSpawnRoot);
        cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, SceneLayout::CameraDepth});
        scene.camera = &cameraObject.AddComponent<platform::Camera>();
        // Kept by reference because the effects manager, created further down, takes a pointer to
        // it.
        auto& shake = cameraObject.AddComponent<ui::CameraShake>(scene.camera);
        StreetBuilder::BuildBackground(engine, street, *scene.birdSpawnRoot);

        scene.humanSpawnRoot = &engine.CreateObject("HumanSpawnRoot").GetTransform();

        platform::SceneObject& game = engine.CreateObject("GameController");
        // Both spawn roots must exist by now, since the wiring carries pointers to them along with
        // the templates to spawn from.
        scene.gameController = &game.AddComponent<gameplay::GameController>(
            gameplay::GameController::Wiring{street, HumanTemplates::Source(), scene.humanSpawnRoot,
                                             BirdTemplates::Source(), scene.birdSpawnRoot});

        scene.uiManager = UserInterfaceBuilder::Build(engine).GetComponent<ui::UIManager>();

        platform::SceneObject& effects = engine.CreateObject("Effects");
        scene.fxManager = &effects.AddComponent<ui::FxManager>(
            &effects.GetTransform(), FxTemplates::CoinFx(), FxTemplates::TextFx(), &shake);
        scene.soundManager = &BuildSound(engine);
        engine.CreateObject("Advertisement").AddComponent<services::AdvertisementManager>();
        engine.CreateObject("SocialSdk").AddComponent<services::SocialSdkController>();
    }
    // Runs after the scope's closing brace, when the scene is complete and its components have
    // been woken.
    platform::RemoteSettings::Instance().Start(engine);
    return scene;
}

}  // namespace brimble::scene
