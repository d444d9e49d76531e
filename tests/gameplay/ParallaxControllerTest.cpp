// The background layers' shift as the camera moves along the street.
#include "actors/ParallaxController.h"

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace brimble::test {
namespace {

// Steps one layer at a time against a moved camera on a street 58 long, whose middle is 29. The
// expected x is the camera's distance from that middle times the layer's value, sign reversed:
// camera 35 at 0.5 gives -(6 * 0.5) = -3, and camera 10 at 1 gives 19.
TEST(ParallaxControllerTest, LayersShiftWithTheCamerasDistanceFromTheMiddle) {
    engine::Engine engine;
    engine::SceneObject& camera = engine.CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    data::LocationData street;
    street.length = 58.0f;
    const struct {
        float cameraX, value, expected;
    } cases[] = {{29, 0.5f, 0}, {29, 0.9f, 0}, {35, 0.5f, -3}, {35, 0, 0}, {10, 0, 0}, {10, 1, 19}};
    for (const auto& c : cases) {
        engine::SceneObject& layer = engine.CreateObject("Layer");
        // The step replaces this x and z; only y must survive.
        layer.GetTransform().SetLocalPosition({5.0f, 1.5f, 2.0f});
        layer.AddComponent<actors::ParallaxController>(street, c.value);
        camera.GetTransform().SetLocalPosition({c.cameraX, 0.0f, -10.0f});
        engine.Step(1.0 / 60.0);
        EXPECT_EQ(layer.GetTransform().LocalPosition(), (engine::Vec3{c.expected, 1.5f, 0.0f}));
        engine.DestroyImmediate(layer);
    }
}

}  // namespace
}  // namespace brimble::test
