#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace brimble::engine {

enum class TextAlignment { Left, Center, Right };

/// A line of text drawn in the world, centred on its object's position by default. The tint is
/// the text colour. Font size maps to world height: size 50 is 0.6 world units tall.
class WorldText : public Renderer {
  public:
    /// World units of height per unit of font size.
    static constexpr float kWorldUnitsPerFontSize = 0.6f / 50.0f;

    WorldText() : Renderer(RenderKind::Text) {}
    explicit WorldText(std::string text, float fontSize = 50.0f)
        : Renderer(RenderKind::Text), _text(std::move(text)), _fontSize(fontSize) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text.assign(text); }
    /// Font size in the game's units (the floating texts use 50 to 80).
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    /// Height of a line in world units, motion scale included.
    float WorldHeight() const { return _fontSize * kWorldUnitsPerFontSize * MotionScale(); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    /// A ring of this colour inside a wider dark outline, for a text that must read over any
    /// wall; none by default (the plain dark outline).
    const std::optional<Color>& Rim() const { return _rim; }
    void SetRim(std::optional<Color> rim) { _rim = rim; }

  private:
    std::string _text;
    float _fontSize = 50.0f;
    TextAlignment _alignment = TextAlignment::Center;
    std::optional<Color> _rim;
};

}  // namespace brimble::engine
