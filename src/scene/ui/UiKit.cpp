/*
 * Builds interface objects from two primitives: Box places a fixed-size rectangle relative to the
 * parent's centre, and Fill stretches one over the parent. The other builders add components and
 * children on top, all but Shade through Box, so a change to Box moves nearly everything. Nothing
 * is stored here: each call creates new objects under the given parent.
 */
#include "scene/ui/UiKit.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRect.h"
#include "ui/widgets/ClickSound.h"

namespace brimble::scene {

using platform::Vec2;

platform::SceneObject& UiKit::Box(platform::Engine& engine, const std::string& name,
                                  platform::SceneObject& parent, Vec2 position, Vec2 size) {
    platform::SceneObject& object = engine.CreateObject(name, &parent.GetTransform());
    object.AddComponent<platform::UIRect>().Place({0.5f, 0.5f}, position, size);
    return object;
}

platform::SceneObject& UiKit::Fill(platform::Engine& engine, const std::string& name,
                                   platform::SceneObject& parent) {
    platform::SceneObject& object = engine.CreateObject(name, &parent.GetTransform());
    object.AddComponent<platform::UIRect>().Stretch();
    return object;
}

platform::Image& UiKit::Picture(platform::Engine& engine, const std::string& name,
                                platform::SceneObject& parent, const std::string& picture,
                                Vec2 position, Vec2 size, bool catchesPresses) {
    auto& image = Box(engine, name, parent, position, size).AddComponent<platform::Image>(picture);
    image.SetPreserveAspect(true);
    // Decoration laid over a button must let the press through to the button beneath.
    image.SetRaycastTarget(catchesPresses);
    return image;
}

// Unlike Picture, this leaves the raycast setting at the component's default, and holding back
// presses depends on it. Only the parent's own rectangle is dimmed.
platform::Image& UiKit::Shade(platform::Engine& engine, platform::SceneObject& parent) {
    auto& image = Fill(engine, "Shade", parent).AddComponent<platform::Image>();
    image.SetColor(Dimmer);
    return image;
}

platform::Label& UiKit::Text(platform::Engine& engine, const std::string& name,
                             platform::SceneObject& parent, const std::string& text, float fontSize,
                             Vec2 position, Vec2 size, platform::TextAlignment alignment) {
    auto& label = Box(engine, name, parent, position, size).AddComponent<platform::Label>(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetBold(true);
    label.SetOutline(true);
    label.SetColor(TextColor);
    return label;
}

platform::Label& UiKit::Print(platform::Engine& engine, const std::string& name,
                              platform::SceneObject& parent, const std::string& text,
                              float fontSize, Vec2 position, Vec2 size,
                              platform::TextAlignment alignment) {
    // Starts from Text and overrides outline and colour, so bold type and later changes to the
    // shared settings carry over.
    platform::Label& label = Text(engine, name, parent, text, fontSize, position, size, alignment);
    label.SetOutline(false);
    label.SetColor(DarkText);
    return label;
}

platform::SceneObject& UiKit::Pill(platform::Engine& engine, const std::string& name,
                                   platform::SceneObject& parent, Vec2 position, Vec2 size) {
    platform::SceneObject& pill = Box(engine, name, parent, position, size);
    pill.AddComponent<platform::Image>("ui_button_grey").SetColor({0.35f, 0.3f, 0.45f, 0.85f});
    return pill;
}

platform::Button& UiKit::PushButton(platform::Engine& engine, const std::string& name,
                                    platform::SceneObject& parent, const std::string& background,
                                    Vec2 position, Vec2 size, const std::string& icon,
                                    const std::string& caption) {
    platform::SceneObject& object = Box(engine, name, parent, position, size);
    object.AddComponent<platform::Image>(background);
    auto& button = object.AddComponent<platform::Button>();
    object.AddComponent<ui::ClickSound>();
    // The icon follows the button's height up to a cap: 120 gives 74.4, while 200 would give 124
    // and is held at 96.
    const float iconSize = std::min(size.y * 0.62f, 96.0f);
    if (!icon.empty()) {
        // Alone, the icon is centred. Beside a caption its centre lies 0.55 heights in from the
        // left edge: for a 400 x 120 button, -200 + 66 = -134.
        const float iconX = caption.empty() ? 0.0f : -size.x * 0.5f + size.y * 0.55f;
        Picture(engine, name + "Icon", object, icon, {iconX, 0.0f}, {iconSize, iconSize});
    }
    if (!caption.empty()) {
        // The caption box moves right by the shift and narrows by twice as much plus 24, which
        // keeps a right margin of 12. For 400 x 120 with an icon, the shift is 36, the width 400 -
        // 72 - 24 = 304 and the right edge 36 + 152 = 188 out of 200.
        const float shift = icon.empty() ? 0.0f : size.y * 0.3f;
        Text(engine, name + "Caption", object, caption, std::min(size.y * 0.45f, TextSize),
             {shift, 0.0f}, {size.x - 2.0f * shift - 24.0f, size.y});
    }
    return button;
}

platform::Label& UiKit::CoinCounter(platform::Engine& engine, const std::string& labelName,
                                    platform::SceneObject& parent, Vec2 position) {
    platform::SceneObject& pill = Pill(engine, labelName + "Panel", parent, position, {340, 110});
    // The icon spans -152 to -68 and the label box -65 to 145, so they do not overlap. Left
    // alignment keeps the first digit beside the coin as the balance grows.
    Picture(engine, labelName + "Icon", pill, "icon_coin", {-110, 0}, {84, 84});
    return Text(engine, labelName, pill, "0", TextSize, {40, 0}, {210, 100},
                platform::TextAlignment::Left);
}

}  // namespace brimble::scene
