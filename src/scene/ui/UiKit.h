#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/WorldText.h"

namespace brimble::engine {
class Button;
class Engine;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace brimble::engine

namespace brimble::scene {

/// The building blocks of the interface, in canvas pixels (1920 x 1080, y up): every
/// placement is a size whose centre sits `position` away from the parent's centre.
class UiKit {
  public:
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color DarkText{0.17f, 0.13f, 0.2f, 1.0f};
    static constexpr engine::Color Dimmer{0.05f, 0.03f, 0.1f, 0.6f};

    static constexpr float TitleSize = 76.0f;
    static constexpr float TextSize = 52.0f;
    /// The smallest text: 12 CSS pixels where the canvas is smallest, a 375-pixel-high phone.
    static constexpr float SmallSize = 36.0f;
    /// Where a coin counter's icon sits from its centre.
    static constexpr engine::Vec2 CoinCounterIconAt{-110, 0};

    /// An empty object of `size`, centred `position` from its parent's centre.
    static engine::SceneObject& Box(engine::Engine& engine, const std::string& name,
                                    engine::SceneObject& parent, engine::Vec2 position,
                                    engine::Vec2 size);
    /// An object filling its parent.
    static engine::SceneObject& Fill(engine::Engine& engine, const std::string& name,
                                     engine::SceneObject& parent);
    /// A picture; `catchesPresses` false lets presses through to what lies below.
    static engine::Image& Picture(engine::Engine& engine, const std::string& name,
                                  engine::SceneObject& parent, const std::string& picture,
                                  engine::Vec2 position, engine::Vec2 size,
                                  bool catchesPresses = false);
    /// A full-screen shade that keeps presses from the street and screens below.
    static engine::Image& Shade(engine::Engine& engine, engine::SceneObject& parent);
    /// White outlined text.
    static engine::Label& Text(engine::Engine& engine, const std::string& name,
                               engine::SceneObject& parent, const std::string& text, float fontSize,
                               engine::Vec2 position, engine::Vec2 size,
                               engine::TextAlignment alignment = engine::TextAlignment::Center);
    /// Dark plain text, for small print on the light panels and cards.
    static engine::Label& Print(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, const std::string& text,
                                float fontSize, engine::Vec2 position, engine::Vec2 size,
                                engine::TextAlignment alignment = engine::TextAlignment::Center);
    /// A push button on `background`, with an optional icon and caption, that clicks when
    /// pressed. With both, the icon sits left of the caption.
    static engine::Button& PushButton(engine::Engine& engine, const std::string& name,
                                      engine::SceneObject& parent, const std::string& background,
                                      engine::Vec2 position, engine::Vec2 size,
                                      const std::string& icon, const std::string& caption = {});
    /// A dark pill behind counters, so that white text reads over any art.
    static engine::SceneObject& Pill(engine::Engine& engine, const std::string& name,
                                     engine::SceneObject& parent, engine::Vec2 position,
                                     engine::Vec2 size);
    /// A coin icon with the balance label right of it, on a dark pill.
    static engine::Label& CoinCounter(engine::Engine& engine, const std::string& labelName,
                                      engine::SceneObject& parent, engine::Vec2 position);
};

}  // namespace brimble::scene
