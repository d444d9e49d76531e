#include "scene/UserInterfaceBuilder.h"

#include <string>

#include "data/Enums.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "ui/ScreenController.h"
#include "ui/UIManager.h"

namespace brimble::scene {

platform::SceneObject& UserInterfaceBuilder::Build(platform::Engine& engine) {
    platform::SceneObject& root = engine.CreateObject("UserInterface");
    root.AddComponent<platform::Canvas>();
    root.AddComponent<ui::UIManager>();
    for (data::GameScreen screen : data::EnumValues<data::GameScreen>()) {
        platform::SceneObject& object =
            engine.CreateObject(std::string(data::ToString(screen)) + "Screen", &root.GetTransform());
        object.AddComponent<ui::ScreenController>(screen);
    }
    return root;
}

}  // namespace brimble::scene
