/*
 * Builds the fixed scenery out of data about the street's size. The street itself stands in the
 * world, with one pavement picture and one large trigger area, whereas the background hangs under
 * a moving object, so its positions are relative to that object. Each background layer gets a
 * parallax controller for its drift and a centred row of tiles, counted from the street's length,
 * to cover the widest view at both ends of that drift.
 */
#include "scene/StreetBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/ParallaxController.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CollisionLayers.h"
#include "scene/SceneLayout.h"

namespace brimble::scene {

namespace {
struct Layer {
    const char* name;
    const char* picture;
    engine::Vec2 size;
    engine::Vec2 pivot;
    float y;         // relative to the camera
    float parallax;  // 0 travels with the camera, 1 stands still
};
// Listed from back to front: the position in this table becomes the sorting order, so moving a row
// changes what covers what.
constexpr Layer kLayers[] = {
    {"Sky", "bg_sky", {40.0f, 12.0f}, {0.5f, 0.5f}, 0.0f, 0.02f},
    {"Far", "bg_far", {40.0f, 6.0f}, {0.5f, 0.0f}, -1.2f, 0.3f},
    {"Mid", "bg_mid", {30.0f, 5.0f}, {0.5f, 0.0f}, -1.3f, 0.55f},
    {"Near", "bg_near", {24.0f, 3.0f}, {0.5f, 0.0f}, -1.35f, 0.8f},
};
// Room for windows much wider than 16:9 (the visible width follows the window's shape).
constexpr float kWidestView = 2.0f * 5.0f * 21.0f / 9.0f;
// Tiles overlap a little so that no seam shows between them.
constexpr float kTileOverlap = 0.05f;
}  // namespace

engine::SceneObject& StreetBuilder::BuildStreet(engine::Engine& engine,
                                                const data::LocationData& street) {
    engine::SceneObject& root = engine.CreateObject("Street");
    engine::SceneObject& pavement = engine.CreateObject("Pavement", &root.GetTransform());
    // The pivot is the picture's top centre, so it hangs from y -1.2 down to -5.2, just past the
    // view's bottom at -5. The two extra units of width reach one unit beyond each end of the
    // street.
    pavement.GetTransform().SetLocalPosition(
        {street.length / 2.0f, SceneLayout::PavementTop, 0.0f});
    auto& picture = pavement.AddComponent<engine::SpriteRenderer>(
        "street", engine::Vec2{street.length + 2.0f, SceneLayout::StreetDepth},
        engine::Vec2{0.5f, 1.0f});
    picture.SetSortingLayer("Street");

    // The lowest feet are at the base less the offset. For example, a base of -2 and an offset of
    // 0.5 put the bottom at -3; with the top at 7 the box is 10 high and centred on y 2.
    const float bottom =
        street.spawnYBase - street.spawnYOffset - SceneLayout::LocationMarginBelowFeet;
    const float top = SceneLayout::LocationTop;
    engine::SceneObject& location = engine.CreateObject("Location", &root.GetTransform());
    location.SetTag("Location");
    location.GetTransform().SetLocalPosition({street.length / 2.0f, (top + bottom) / 2.0f, 0.0f});
    location.AddComponent<engine::BoxCollider2D>(engine::Vec2{street.length, top - bottom})
        .SetCollisionFilter(CollisionLayers::Street, CollisionLayers::StreetTouches);
    return root;
}

engine::SceneObject& StreetBuilder::BuildBackground(engine::Engine& engine,
                                                    const data::LocationData& street,
                                                    engine::Transform& travelling) {
    engine::SceneObject& background = engine.CreateObject("Background", &travelling);
    int order = 0;
    for (const Layer& layer : kLayers) {
        engine::SceneObject& object = engine.CreateObject(layer.name, &background.GetTransform());
        object.GetTransform().SetLocalPosition({0.0f, layer.y, 0.0f});
        object.AddComponent<actors::ParallaxController>(street, layer.parallax);

        // The layer drifts up to half the street times its factor either side of the camera.
        const float needed = street.length * layer.parallax + kWidestView;
        const float step = layer.size.x - kTileOverlap;
        // For example, a street 60 long needs 60 * 0.55 + 23.33 = 56.33 units of the Mid layer.
        // Tiles advance by 29.95, so 1.88 is rounded up to 2.
        const int tiles = std::max(1, int(std::ceil(needed / step)));
        for (int i = 0; i < tiles; ++i) {
            engine::SceneObject& tile = engine.CreateObject(
                std::string(layer.name) + "Tile" + std::to_string(i), &object.GetTransform());
            // Spreads the row evenly about the layer's origin: two tiles sit at -0.5 and 0.5
            // steps, three at -1, 0 and 1.
            tile.GetTransform().SetLocalPosition(
                {(float(i) - float(tiles - 1) / 2.0f) * step, 0.0f, 0.0f});
            auto& sprite =
                tile.AddComponent<engine::SpriteRenderer>(layer.picture, layer.size, layer.pivot);
            sprite.SetSortingLayer("Background");
            // All tiles share one sorting layer, so this number alone puts Sky, at 0, behind Near,
            // at 3.
            sprite.SetSortingOrder(order);
        }
        ++order;
    }
    return background;
}

}  // namespace brimble::scene
