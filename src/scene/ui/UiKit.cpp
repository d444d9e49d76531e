/*
 * Builds small pieces of interface as objects under a given parent and hands back the part a
 * screen is likely to change. Box and Fill create the objects, one placed by offset and size, the
 * other stretched over its parent; the other helpers start from one of these and add components to
 * it. Composite pieces nest the same helpers, so positions inside a button or counter count from
 * that piece's own centre. Nothing is kept between calls.
 */
#include "scene/ui/UiKit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "ui/widgets/ClickSound.h"

namespace brimble::scene {

using engine::Vec2;

engine::SceneObject& UiKit::Box(engine::Engine& engine, const std::string& name,
                                engine::SceneObject& parent, Vec2 position, Vec2 size) {
    // The anchor at the parent's middle makes `position` an offset from its centre: {-110, 0} lies
    // 110 pixels to the left.
    engine::SceneObject& object = engine.CreateObject(name, &parent.GetTransform());
    object.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, position, size);
    return object;
}

engine::SceneObject& UiKit::Fill(engine::Engine& engine, const std::string& name,
                                 engine::SceneObject& parent) {
    engine::SceneObject& object = engine.CreateObject(name, &parent.GetTransform());
    object.AddComponent<engine::UIRect>().Stretch();
    return object;
}

engine::Image& UiKit::Picture(engine::Engine& engine, const std::string& name,
                              engine::SceneObject& parent, const std::string& picture,
                              Vec2 position, Vec2 size, bool catchesPresses) {
    auto& image = Box(engine, name, parent, position, size).AddComponent<engine::Image>(picture);
    image.SetPreserveAspect(true);
    // Set on each picture, because an icon that caught presses would take them from the button
    // beneath it.
    image.SetRaycastTarget(catchesPresses);
    return image;
}

engine::Image& UiKit::Shade(engine::Engine& engine, engine::SceneObject& parent) {
    auto& image = Fill(engine, "Shade", parent).AddComponent<engine::Image>();
    // The dimmer's alpha of 0.6 leaves what lies below faintly visible.
    image.SetColor(Dimmer);
    return image;
}

engine::Label& UiKit::Text(engine::Engine& engine, const std::string& name,
                           engine::SceneObject& parent, const std::string& text, float fontSize,
                           Vec2 position, Vec2 size, engine::TextAlignment alignment) {
    auto& label = Box(engine, name, parent, position, size).AddComponent<engine::Label>(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetBold(true);
    label.SetOutline(true);
    label.SetColor(TextColor);
    return label;
}

engine::Label& UiKit::Print(engine::Engine& engine, const std::string& name,
                            engine::SceneObject& parent, const std::string& text, float fontSize,
                            Vec2 position, Vec2 size, engine::TextAlignment alignment) {
    // Starts from Text and then overrides outline and colour, so these two setters must come after
    // the call; bold and alignment carry over.
    engine::Label& label = Text(engine, name, parent, text, fontSize, position, size, alignment);
    label.SetOutline(false);
    label.SetColor(DarkText);
    return label;
}

engine::SceneObject& UiKit::Pill(engine::Engine& engine, const std::string& name,
                                 engine::SceneObject& parent, Vec2 position, Vec2 size) {
    engine::SceneObject& pill = Box(engine, name, parent, position, size);
    pill.AddComponent<engine::Image>("ui_button_grey").SetColor({0.35f, 0.3f, 0.45f, 0.85f});
    return pill;
}

engine::Button& UiKit::PushButton(engine::Engine& engine, const std::string& name,
                                  engine::SceneObject& parent, const std::string& background,
                                  Vec2 position, Vec2 size, const std::string& icon,
                                  const std::string& caption) {
    engine::SceneObject& object = Box(engine, name, parent, position, size);
    object.AddComponent<engine::Image>(background);
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<ui::ClickSound>();
    // The icon follows the button's height up to a cap: 120 high gives 74.4, while 160 would give
    // 99.2 and is held at 96.
    const float iconSize = std::min(size.y * 0.62f, 96.0f);
    if (!icon.empty()) {
        // An icon alone sits in the middle. Beside a caption on a 400 x 120 button it goes to -200
        // + 66 = -134.
        const float iconX = caption.empty() ? 0.0f : -size.x * 0.5f + size.y * 0.55f;
        Picture(engine, name + "Icon", object, icon, {iconX, 0.0f}, {iconSize, iconSize});
    }
    if (!caption.empty()) {
        // With an icon the caption moves right and narrows by twice the shift, which keeps its
        // right edge 12 pixels inside the button. At 400 x 120 the shift is 36 and the width 304,
        // so it ends at 36 + 152 = 188 of 200.
        const float shift = icon.empty() ? 0.0f : size.y * 0.3f;
        Text(engine, name + "Caption", object, caption, std::min(size.y * 0.45f, TextSize),
             {shift, 0.0f}, {size.x - 2.0f * shift - 24.0f, size.y});
    }
    return button;
}

engine::Label& UiKit::CoinCounter(engine::Engine& engine, const std::string& labelName,
                                  engine::SceneObject& parent, Vec2 position) {
    engine::SceneObject& pill = Pill(engine, labelName + "Panel", parent, position, {340, 110});
    // The icon spans -152 to -68 and the label's box starts at -65, so changing either size or
    // position can make them overlap. Left alignment lets a growing balance extend away from the
    // icon.
    Picture(engine, labelName + "Icon", pill, "icon_coin", CoinCounterIconAt, {84, 84});
    return Text(engine, labelName, pill, "0", TextSize, {40, 0}, {210, 100},
                engine::TextAlignment::Left);
}

}  // namespace brimble::scene
