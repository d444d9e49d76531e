/*
 * Builds small scenes of renderers and checks which of them the render world collects, and in what
 * order. Sprite creates one object with a layer and an order, and DrawOrder turns the collected
 * items into object names, so a whole drawing order can be compared as a list of strings. Layers
 * are set on the render world itself, so a test can change them after the sprites exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/ServiceContext.h"
#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

using namespace brimble::engine;

namespace {

// Pictures are interned in the context's table.
class RenderWorldTest : public ::testing::Test {
  protected:
    // Built before the test body and ended after it, so it outlives the engines and sprites that
    // the tests create as locals.
    ServiceContext context{ServiceContext::Services{}};
};

// Returns names from the first drawn to the last, so what comes later in the list lies on top.
std::vector<std::string> DrawOrder(Engine& engine) {
    std::vector<RenderItem> items;
    engine.GetSystem<RenderWorld>().CollectVisible(items);
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item.renderer->Object().Name());
    return names;
}

SpriteRenderer& Sprite(Engine& engine, const std::string& name, std::string_view layer, int order) {
    auto& sprite = engine.CreateObject(name).AddComponent<SpriteRenderer>("bomb");
    sprite.SetSortingLayer(layer);
    sprite.SetSortingOrder(order);
    return sprite;
}

TEST_F(RenderWorldTest, DrawsByLayerThenOrderThenCreation) {
    Engine engine;
    // The place in this list outranks the sorting order: "sky" has order 10 but is drawn first
    // because its layer is, and "text" has -5 but is drawn last.
    engine.GetSystem<RenderWorld>().SetSortingLayers(
        SortingLayers({"Background", "Street", "Default", "Humans", "Text"}));
    Sprite(engine, "text", "Text", -5);
    Sprite(engine, "human1", "Humans", 1);
    Sprite(engine, "sky", "Background", 10);
    Sprite(engine, "human0", "Humans", 0);
    Sprite(engine, "misspelt", "Nowhere", 0);  // sorts as "Default"
    Sprite(engine, "default", "Default", 0);   // same key: creation order
    Sprite(engine, "street", "Street", 0);
    EXPECT_EQ(DrawOrder(engine), (std::vector<std::string>{"sky", "street", "misspelt", "default",
                                                           "human0", "human1", "text"}));
    const SortingLayers& layers = engine.GetSystem<RenderWorld>().Layers();
    // A layer that is not listed shares the place of "Default", between "Street" and "Humans", so
    // a misspelt name still draws.
    EXPECT_EQ(layers.IndexOf("Nowhere"), layers.IndexOf("Default"));
}

TEST_F(RenderWorldTest, TheSceneNamesTheLayersAndListedRenderersSortAnew) {
    EXPECT_EQ(SortingLayers().Names().size(), 1u) << "a new world has \"Default\" only";
    EXPECT_EQ(SortingLayers({"Back", "Front"}).IndexOf("Default"), 0) << "added at the back";

    Engine engine;
    Sprite(engine, "front", "Front", 0);
    Sprite(engine, "back", "Back", 0);
    // Neither layer is known to the world yet, so both sprites tie at order 0 and creation
    // decides. Setting the layers below reverses them without either sprite being touched.
    EXPECT_EQ(DrawOrder(engine), (std::vector<std::string>{"front", "back"})) << "both Default";
    engine.GetSystem<RenderWorld>().SetSortingLayers(SortingLayers({"Back", "Default", "Front"}));
    EXPECT_EQ(DrawOrder(engine), (std::vector<std::string>{"back", "front"}));
}

TEST_F(RenderWorldTest, ListsOnlyEnabledRenderersOfActiveObjects) {
    Engine engine;
    SpriteRenderer& hidden = Sprite(engine, "hidden", "Default", 0);
    SpriteRenderer& off = Sprite(engine, "off", "Default", 1);
    SceneObject& text = engine.CreateObject("text");
    text.AddComponent<WorldText>("Combo!", 60.0f);
    text.GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
    // The line is created after the text, so only its order of -1 can put it first.
    engine.CreateObject("line").AddComponent<LineRenderer>().SetSortingOrder(-1);
    // These are two separate ways to drop out of the list: one switches off the whole object, the
    // other just the component.
    hidden.Object().SetActive(false);
    off.SetEnabled(false);
    EXPECT_EQ(DrawOrder(engine), (std::vector<std::string>{"line", "text"}));

    std::vector<RenderItem> items;
    engine.GetSystem<RenderWorld>().CollectVisible(items);
    // The line sorts first, so the text is item 1. The kind is asserted before the item is read as
    // text.
    ASSERT_EQ(items[1].kind, RenderKind::Text);
    EXPECT_EQ(items[1].Text().Text(), "Combo!");
    EXPECT_EQ(items[1].position, (Vec3{3.0f, 2.0f, 0.0f}));
    // A size of 60 comes out as 0.72 units high in the world, which is 0.012 for each unit of
    // size.
    EXPECT_NEAR(items[1].Text().WorldHeight(), 0.72f, 1e-5f);

    off.SetEnabled(true);
    hidden.Object().SetActive(true);
    // The text must be gone from the very next collection, with no engine step between. The two
    // sprites come back in their old places, at orders 0 and 1.
    engine.DestroyImmediate(text);
    EXPECT_EQ(DrawOrder(engine), (std::vector<std::string>{"line", "hidden", "off"}));
}

}  // namespace
