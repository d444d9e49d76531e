#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine {

class Engine;
class Image;

/// One thing the interface draws.
struct UIDrawItem {
    enum class Kind { Image, Label };
    Kind kind = Kind::Image;
    /// Where to draw, in screen pixels (y down).
    PixelRect screenRect;
    /// Colour times the control's state tint.
    Color color;
    /// Image: picture id (empty: a plain rectangle of `color`) and whether to keep its aspect.
    std::string_view picture;
    bool preserveAspect = false;
    /// Label: the text, its size in screen pixels and its style.
    std::string_view text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool outline = false;
    /// The component drawn (exactly one is set).
    const Image* image = nullptr;
    const Label* label = nullptr;
};

/// The interface's images and labels in draw order, as the window backend paints them after
/// each frame. The views (`picture`, `text`) point into the components: valid until the scene
/// changes, so draw right after `Collect`. Reuses its storage: no allocation once grown.
class UIDrawList {
  public:
    /// Clears the list and collects every shown image and label of every visible canvas.
    void Collect(Engine& engine);
    const std::vector<UIDrawItem>& Items() const { return _items; }

  private:
    std::vector<UIDrawItem> _items;
};

}  // namespace brimble::engine
