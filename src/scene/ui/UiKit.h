#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/WorldText.h"

namespace brimble::platform {
class Button;
class Engine;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace brimble::platform

namespace brimble::scene {

/// The building blocks of the interface, in canvas pixels (1920 x 1080, y up): every
/// placement is a size whose centre sits `position` away from the parent's centre.
class UiKit {
  public:
    static constexpr platform::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr platform::Color DarkText{0.17f, 0.13f, 0.2f, 1.0f};
    static constexpr platform::Color Dimmer{0.05f, 0.03f, 0.1f, 0.6f};

    static constexpr float TitleSize = 76.0f;
    static constexpr float TextSize = 52.0f;
    static constexpr float SmallSize = 34.0f;

    /// An empty object of `size`, centred `position` from its parent's centre.
    static platform::SceneObject& Box(platform::Engine& engine, const std::string& name,
                                      platform::SceneObject& parent, platform::Vec2 position,
                                      platform::Vec2 size);
    /// An object filling its parent.
    static platform::SceneObject& Fill(platform::Engine& engine, const std::string& name,
                                       platform::SceneObject& parent);
    /// A picture; `catchesPresses` false lets presses through to what lies below.
    static platform::Image& Picture(platform::Engine& engine, const std::string& name,
                                    platform::SceneObject& parent, const std::string& picture,
                                    platform::Vec2 position, platform::Vec2 size,
                                    bool catchesPresses = false);
    /// A full-screen shade that keeps presses from the street and screens below.
    static platform::Image& Shade(platform::Engine& engine, platform::SceneObject& parent);
    /// White outlined text.
    static platform::Label& Text(
        platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
        const std::string& text, float fontSize, platform::Vec2 position, platform::Vec2 size,
        platform::TextAlignment alignment = platform::TextAlignment::Center);
    /// Dark plain text, for small print on the light panels and cards.
    static platform::Label& Print(
        platform::Engine& engine, const std::string& name, platform::SceneObject& parent,
        const std::string& text, float fontSize, platform::Vec2 position, platform::Vec2 size,
        platform::TextAlignment alignment = platform::TextAlignment::Center);
    /// A push button on `background`, with an optional icon and caption, that clicks when
    /// pressed. With both, the icon sits left of the caption.
    static platform::Button& PushButton(platform::Engine& engine, const std::string& name,
                                        platform::SceneObject& parent,
                                        const std::string& background, platform::Vec2 position,
                                        platform::Vec2 size, const std::string& icon,
                                        const std::string& caption = {});
    /// A dark pill behind counters, so that white text reads over any art.
    static platform::SceneObject& Pill(platform::Engine& engine, const std::string& name,
                                       platform::SceneObject& parent, platform::Vec2 position,
                                       platform::Vec2 size);
    /// A coin icon with the balance label right of it, on a dark pill.
    static platform::Label& CoinCounter(platform::Engine& engine, const std::string& labelName,
                                        platform::SceneObject& parent, platform::Vec2 position);
};

}  // namespace brimble::scene
