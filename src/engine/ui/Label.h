#pragma once

#include <string>
#include <utility>

#include "engine/render/WorldText.h"  // TextAlignment, shared with the world's texts
#include "engine/ui/Graphic.h"

namespace brimble::engine {

/// A line of text in its object's rectangle, centred vertically and aligned horizontally.
/// The font size is in canvas pixels (the backend scales it with the canvas). Text is UTF-8;
/// "\n" breaks lines. Labels do not catch presses unless `SetRaycastTarget(true)`.
class Label : public Graphic {
  public:
    Label() : Graphic(false) {}
    explicit Label(std::string text) : Graphic(false), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float canvasPixels) { _fontSize = canvasPixels; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    /// A dark outline and drop shadow so the text reads over busy art.
    bool Outline() const { return _outline; }
    void SetOutline(bool outline) { _outline = outline; }

  private:
    std::string _text;
    float _fontSize = 48.0f;
    TextAlignment _alignment = TextAlignment::Center;
    bool _bold = false;
    bool _outline = false;
};

}  // namespace brimble::engine
