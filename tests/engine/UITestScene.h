#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine::testing {

// A control that records what it is told, to see where presses and releases go.
class PointerProbe : public Selectable {
  public:
    struct Record {
        bool down;
        int pointerId;
        bool primary;
        bool overSelf;
    };
    void OnPointerDown(const PointerEvent& e) override {
        Selectable::OnPointerDown(e);
        records.push_back({true, e.pointerId, e.primary, e.underPointer == this});
    }
    void OnPointerUp(const PointerEvent& e) override {
        Selectable::OnPointerUp(e);
        records.push_back({false, e.pointerId, e.primary, e.underPointer == this});
    }
    std::vector<Record> records;
};

// A canvas on a 1920 x 1080 screen, where canvas and screen pixels differ only in y's direction.
class UIScene {
  public:
    UIScene() : canvas(engine.CreateObject("Canvas").AddComponent<Canvas>()) {}

    // A rectangle of `size` centred at canvas point `center`.
    SceneObject& Box(const std::string& name, Vec2 center, Vec2 size,
                     SceneObject* parent = nullptr) {
        SceneObject& o =
            engine.CreateObject(name, &(parent ? *parent : canvas.Object()).GetTransform());
        o.AddComponent<UIRect>().Place({0, 0}, center, size);
        return o;
    }
    Button& AddButton(const std::string& name, Vec2 center, Vec2 size = {200, 100},
                      SceneObject* parent = nullptr) {
        SceneObject& o = Box(name, center, size, parent);
        o.AddComponent<Image>("ui_button_green");
        return o.AddComponent<Button>();
    }
    // Screen point of canvas point `p`.
    Vec2 At(Vec2 p) { return engine.GetSystem<UIScreen>().CanvasToScreen(p); }
    UIInput& Input() { return engine.GetSystem<UIInput>(); }
    void Tap(Vec2 canvasPoint, int id = 0) {
        Input().PointerDown(id, PointerButton::Touch, At(canvasPoint));
        Input().PointerUp(id, At(canvasPoint));
    }

    Engine engine;
    Canvas& canvas;
};

}  // namespace brimble::engine::testing
