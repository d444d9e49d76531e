/*
 * Creates the root object, gives it the canvas and the manager, then hands it to the screen
 * builders, which hang their screens under it.
 */
#include "scene/UserInterfaceBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "scene/ui/PlayScreensBuilder.h"
#include "scene/ui/ResultScreensBuilder.h"
#include "scene/ui/SettingsScreenBuilder.h"
#include "scene/ui/ShopScreenBuilder.h"
#include "ui/UIManager.h"

namespace brimble::scene {

engine::SceneObject& UserInterfaceBuilder::Build(engine::Engine& engine) {
    engine::SceneObject& root = engine.CreateObject("UserInterface");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<ui::UIManager>();
    // The calls fix the order of the screens among the root's children: the lobby comes first and
    // the rate prompt last.
    PlayScreensBuilder::BuildLobby(engine, root);
    PlayScreensBuilder::BuildGameScreen(engine, root);
    PlayScreensBuilder::BuildGoal(engine, root);
    ResultScreensBuilder::BuildWin(engine, root);
    ResultScreensBuilder::BuildLose(engine, root);
    SettingsScreenBuilder::Build(engine, root);
    ShopScreenBuilder::Build(engine, root);
    ResultScreensBuilder::BuildRate(engine, root);
    return root;
}

}  // namespace brimble::scene
