/*
 * Builds one scene holding both drawn and undrawn elements, collects it into a draw list and
 * checks the items in order: parents before children, then later siblings. It also checks that
 * colours, text size and rectangles arrive ready for the screen, and that collecting again reuses
 * the list's storage.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/UIDrawList.h"

using namespace brimble::engine;
using brimble::engine::testing::UIScene;

namespace {

TEST(UIDrawListTest, CollectsWhatIsShownInDrawOrderWithTintsAndScaledText) {
    UIScene scene;
    // Half the reference size, so the scale is 0.5: the panel's left edge 560 becomes 280 and the
    // font size 60 becomes 30. Halves are exact in float, which lets the rectangles be compared
    // with ==.
    scene.engine.GetSystem<UIScreen>().SetScreenSize({960, 540});
    SceneObject& panel = scene.Box("Panel", {960, 540}, {800, 600});
    panel.AddComponent<Image>("ui_panel").SetPreserveAspect(true);
    Button& play = scene.AddButton("Play", {400, 100}, {200, 100}, &panel);
    play.Object().GetComponent<Image>()->SetColor({1, 0.5f, 1, 1});
    play.SetInteractable(false);
    // Without a UIRect the caption fills the button, so both items share one screen rectangle.
    SceneObject& caption = scene.engine.CreateObject("Caption", &play.GetTransform());
    Label& label = caption.AddComponent<Label>("Play");
    label.SetFontSize(60);
    label.SetBold(true);
    label.SetAlignment(TextAlignment::Right);
    SceneObject& hidden = scene.Box("Hidden", {0, 0}, {10, 10});
    hidden.AddComponent<Image>("icon_star");
    hidden.SetActive(false);
    scene.Box("Empty", {0, 0}, {10, 10}).AddComponent<Label>();  // no text, nothing drawn
    Image& later = scene.Box("Later", {100, 100}, {50, 50}).AddComponent<Image>("icon_coin");
    Image& off = scene.Box("Off", {100, 100}, {50, 50}).AddComponent<Image>("icon_bomb");
    off.SetEnabled(false);

    UIDrawList list;
    list.Collect(scene.engine);
    const auto& items = list.Items();
    // Panel, button image, caption and Later; the inactive object, the empty label and the
    // disabled image are left out.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].picture, "ui_panel");
    EXPECT_TRUE(items[0].preserveAspect);
    EXPECT_EQ(items[0].screenRect, (PixelRect{280, 120, 400, 300}));
    EXPECT_EQ(items[1].picture, "ui_button_green");
    const Color d = play.Colors().disabled;
    // The image's own colour is multiplied by the button's state tint, here the disabled one, so
    // only green is halved.
    EXPECT_EQ(items[1].color, (Color{d.r, 0.5f * d.g, d.b, d.a}));
    EXPECT_EQ(items[2].kind, UIDrawItem::Kind::Label);
    EXPECT_EQ(items[2].text, "Play");
    EXPECT_EQ(items[2].fontSize, 30.0f);
    EXPECT_TRUE(items[2].bold);
    EXPECT_EQ(items[2].alignment, TextAlignment::Right);
    EXPECT_EQ(items[2].screenRect, items[1].screenRect);
    EXPECT_EQ(items[2].label, &label);
    EXPECT_EQ(items[3].image, &later);

    // Collected again without a change: same storage, same items.
    const UIDrawItem* storage = items.data();
    list.Collect(scene.engine);
    EXPECT_EQ(list.Items().data(), storage);
    EXPECT_EQ(list.Items().size(), 4u);
    scene.canvas.SetEnabled(false);
    list.Collect(scene.engine);
    EXPECT_TRUE(list.Items().empty());
}

}  // namespace
