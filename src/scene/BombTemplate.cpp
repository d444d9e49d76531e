#include "scene/BombTemplate.h"

#include "actors/BombController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CollisionLayers.h"
#include "scene/FrameAnimation.h"

namespace brimble::scene {

namespace {
constexpr float kRadius = 0.2f;
}  // namespace

engine::ObjectTemplate BombTemplate::Create() {
    return [](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject("Bomb");
        auto& sprite =
            root.AddComponent<engine::SpriteRenderer>("bomb", engine::Vec2{0.45f, 0.55f});
        sprite.SetSortingLayer("Bombs");
        // Dynamic from the start: gravity adds to the launch velocity during the fall.
        root.AddComponent<engine::Rigidbody2D>();
        root.AddComponent<engine::CircleCollider2D>(kRadius).SetCollisionFilter(
            CollisionLayers::Projectile, CollisionLayers::ProjectileTouches);

        // The trail rises from the projectile's tip (its picture's top centre on the object,
        // its wide bottom end on the projectile).
        engine::SceneObject& plume = engine.CreateObject("Plume", &root.GetTransform());
        plume.GetTransform().SetLocalPosition({0.0f, 1.1f, 0.0f});
        auto& trail = plume.AddComponent<engine::SpriteRenderer>(
            "bomb_trail_0", engine::Vec2{0.35f, 0.9f}, engine::Vec2{0.5f, 1.0f});
        trail.SetSortingLayer("Bombs");
        trail.SetSortingOrder(-1);
        auto& plumeAnimator = plume.AddComponent<engine::Animator>();
        plumeAnimator.AddState("Trail", FrameAnimation::Numbered("bomb_trail_", 3, 12.0f));

        engine::SceneObject& drop = engine.CreateObject("Splash", &root.GetTransform());
        auto& splash =
            drop.AddComponent<engine::SpriteRenderer>("splash_0", engine::Vec2{1.2f, 0.8f});
        splash.SetSortingLayer("Fx");
        auto& dropAnimator = drop.AddComponent<engine::Animator>();
        engine::AnimationClip splashClip = FrameAnimation::Numbered("splash_", 4, 10.0f, false);
        splashClip.duration = 1.0f;  // the projectile goes 1 s after striking
        splashClip.fadeOut = true;
        dropAnimator.AddState("Splash", splashClip);

        root.AddComponent<actors::BombController>(&plumeAnimator, &dropAnimator);
        return root;
    };
}

}  // namespace brimble::scene
