/*
 * Flattens the visible interface into a list of items ready to paint. Collect empties the list and
 * sends a visitor through UIScreen's walk; for each object the visitor turns shown images and
 * labels into items, converting canvas pixels to screen pixels. The order of the walk, and of the
 * components on an object, becomes the paint order.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine {

namespace {

class DrawVisitor : public UIVisitor {
  public:
    DrawVisitor(const UIScreen& screen, std::vector<UIDrawItem>& items)
        : _screen(screen), _scale(screen.CanvasScale()), _items(items) {}

    void Visit(SceneObject& object, const PixelRect& rect, const Canvas& /*canvas*/) override {
        for (const auto& c : object.Components()) {
            if (c->IsDestroyed()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                if (!image->IsShown()) continue;
                // The reference is good only until the next Add, which may move the vector's
                // storage.
                UIDrawItem& item = Add(rect, *image);
                item.kind = UIDrawItem::Kind::Image;
                item.picture = image->Picture();
                item.preserveAspect = image->PreserveAspect();
                item.image = image;
            } else if (const auto* label = dynamic_cast<const Label*>(c.get())) {
                // A label without text is skipped, whereas an image without a picture is kept, as
                // it paints a plain rectangle.
                if (!label->IsShown() || label->Text().empty()) continue;
                UIDrawItem& item = Add(rect, *label);
                item.kind = UIDrawItem::Kind::Label;
                item.text = label->Text();
                // On a 960 x 540 screen the scale is 0.5, so a size of 48 becomes 24 screen
                // pixels.
                item.fontSize = label->FontSize() * _scale;
                item.alignment = label->Alignment();
                item.bold = label->Bold();
                item.outline = label->Outline();
                item.label = label;
            }
        }
    }

  private:
    UIDrawItem& Add(const PixelRect& rect, const Graphic& graphic) {
        UIDrawItem& item = _items.emplace_back();
        item.screenRect = _screen.CanvasRectToScreen(rect);
        item.color = graphic.DrawColor();
        return item;
    }

    const UIScreen& _screen;
    float _scale;
    std::vector<UIDrawItem>& _items;
};

}  // namespace

void UIDrawList::Collect(Engine& engine) {
    // Clearing keeps the capacity, so later frames reuse the storage.
    _items.clear();
    const UIScreen& screen = engine.GetSystem<UIScreen>();
    DrawVisitor visitor(screen, _items);
    screen.Walk(visitor);
}

}  // namespace brimble::engine
