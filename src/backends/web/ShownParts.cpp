/*
 * Writes the interface's controls and labels as lines of text, measured in screen pixels. One
 * visitor serves both modes and appends to a string owned by ShownParts. For the current screen,
 * UIScreen's Walk decides which objects the visitor meets; for every screen, VisitAll goes down
 * each canvas's object tree itself, and the visitor drops its checks for shown and hittable parts.
 */
#include "backends/web/ShownParts.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine::web {

namespace {

class PartsVisitor : public UIVisitor {
  public:
    PartsVisitor(const UIScreen& screen, bool everyScreen, std::string& out)
        : _screen(screen), _scale(screen.CanvasScale()), _every(everyScreen), _out(out) {}

    void Visit(SceneObject& object, const PixelRect& rect, const Canvas& /*canvas*/) override {
        // Holds only the numbers; the name is joined on as a string, so its length does not matter
        // here.
        char line[64];
        for (const auto& c : object.Components()) {
            if (c->IsDestroyed()) continue;
            // A component is reported once, as a control if it is a Selectable, otherwise as a
            // label. An object with several such components gives several lines.
            if (const auto* control = dynamic_cast<const Selectable*>(c.get())) {
                if (!_every && !control->IsHittable()) continue;
                const PixelRect r = _screen.CanvasRectToScreen(rect);
                std::snprintf(line, sizeof line, " %.1f %.1f %.1f %.1f\n", double(r.x), double(r.y),
                              double(r.width), double(r.height));
                _out += "control " + object.Name() + line;
            } else if (const auto* label = dynamic_cast<const Label*>(c.get())) {
                if (!_every && (!label->IsShown() || label->Text().empty())) continue;
                // The size is scaled from canvas units to pixels: 20 at a scale of 1.5 is written
                // as 30.00.
                std::snprintf(line, sizeof line, " %.2f\n", double(label->FontSize() * _scale));
                _out += "label " + object.Name() + line;
            }
        }
    }

    // Every object under `object` of `canvas`, switched on or not.
    void VisitAll(SceneObject& object, const Canvas& canvas) {
        Visit(object, UIRect::CanvasRectOf(object), canvas);
        // Goes depth first, so a parent's lines come before those of its children.
        for (Transform* child : object.GetTransform().Children()) VisitAll(child->Object(), canvas);
    }

  private:
    const UIScreen& _screen;
    float _scale;
    bool _every;
    std::string& _out;
};

}  // namespace

std::string ShownParts(Engine& engine, bool everyScreen) {
    std::string out;
    const UIScreen& screen = engine.GetSystem<UIScreen>();
    PartsVisitor visitor(screen, everyScreen, out);
    if (!everyScreen) {
        screen.Walk(visitor);
        return out;
    }
    for (Canvas* canvas : screen.Canvases()) visitor.VisitAll(canvas->Object(), *canvas);
    return out;
}

}  // namespace brimble::engine::web
