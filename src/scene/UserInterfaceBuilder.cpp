/*
 * Creates the root object of the interface with its canvas and screen manager, then hands that
 * root to each screen builder in turn, so that the eight screens all become its children.
 */
#include "scene/UserInterfaceBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scene/ui/PlayScreensBuilder.h"
#include "scene/ui/ResultScreensBuilder.h"
#include "scene/ui/SettingsScreenBuilder.h"
#include "scene/ui/ShopScreenBuilder.h"
#include "ui/UIManager.h"

namespace brimble::scene {

platform::SceneObject& UserInterfaceBuilder::Build(platform::Engine& engine) {
    platform::SceneObject& root = engine.CreateObject("UserInterface");
    root.AddComponent<platform::Canvas>();
    root.AddComponent<ui::UIManager>();
    // The root has to exist by now, because each screen is created under its transform.
    PlayScreensBuilder::BuildLobby(engine, root);
    PlayScreensBuilder::BuildGame(engine, root);
    PlayScreensBuilder::BuildGoal(engine, root);
    ResultScreensBuilder::BuildWin(engine, root);
    ResultScreensBuilder::BuildLose(engine, root);
    SettingsScreenBuilder::Build(engine, root);
    ShopScreenBuilder::Build(engine, root);
    ResultScreensBuilder::BuildRate(engine, root);
    return root;
}

}  // namespace brimble::scene
