/*
 * Turns a bird's records into a template, a callable that builds a new bird with its child objects
 * each time it runs. The records are read once, when the template is made, and every bird built
 * from it gets the same values. The parts go together in order of dependency: first the pieces the
 * controller points to, then the controller, then the landing marker that points to the
 * controller.
 */
#include "scene/BirdTemplates.h"

#include <string>

#include "actors/BirdController.h"
#include "actors/LandingMarker.h"
#include "data/RecordLoader.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/BombTemplate.h"
#include "scene/Clips.h"
#include "scene/SceneLayout.h"

namespace brimble::scene {

namespace {
constexpr platform::Vec2 kBirdSize{1.6f, 1.2f};
// Under the body, towards the tail of a bird facing left.
constexpr platform::Vec3 kBombAnchor{0.15f, -0.4f, 0.0f};
constexpr float kFlapRate = 10.0f;
constexpr platform::Vec2 kShadowSize{1.1f, 0.38f};
}  // namespace

platform::ObjectTemplate BirdTemplates::Create(data::Bird bird) {
    const data::BirdData birdData = data::RecordLoader::BirdRecord(bird);
    const data::BombData bombData = data::RecordLoader::Bomb();
    const data::LocationData street = data::RecordLoader::Street();
    platform::ObjectTemplate bombTemplate = BombTemplate::Create();
    const std::string name(data::ToString(bird));

    // Captured by value, since the template runs after Create has returned and references to its
    // locals would dangle.
    return [=](platform::Engine& engine) -> platform::SceneObject& {
        platform::SceneObject& root = engine.CreateObject(name);
        root.GetTransform().SetLocalPosition({0.0f, SceneLayout::BirdHeight, 0.0f});

        // The bird's name is part of the picture names, numbered 0 to 3; four frames at 10 a
        // second loop every 0.4 s.
        const platform::AnimationClip fly = Clips::Frames("bird_" + name + "_fly_", 4, kFlapRate);
        auto& sprite = root.AddComponent<platform::SpriteRenderer>(fly.frames[0], kBirdSize);
        auto& animator = root.AddComponent<platform::Animator>();
        animator.AddState("Fly", fly);

        platform::SceneObject& anchor = engine.CreateObject("BombAnchor", &root.GetTransform());
        anchor.GetTransform().SetLocalPosition(kBombAnchor);
        platform::SceneObject& line = engine.CreateObject("TargetLine", &root.GetTransform());
        auto& targetLine = line.AddComponent<platform::LineRenderer>();
        targetLine.SetSortingLayer("Fx");
        targetLine.SetTint({1.0f, 1.0f, 1.0f, 0.5f});

        // Parts takes the addresses of the sprite, animator, line and anchor, so they must be made
        // before this.
        auto& controller = root.AddComponent<actors::BirdController>(
            birdData, bombData, street,
            actors::BirdController::Parts{&sprite, bombTemplate, &animator, &targetLine,
                                          &anchor.GetTransform()});

        // On the pavement over the street's picture, under the people walking on it.
        platform::SceneObject& marker = engine.CreateObject("LandingMarker", &root.GetTransform());
        auto& shadow = marker.AddComponent<platform::SpriteRenderer>("landing_shadow", kShadowSize);
        shadow.SetSortingLayer("Street");
        shadow.SetSortingOrder(1);
        marker.AddComponent<actors::LandingMarker>(&controller, &shadow);
        return root;
    };
}

data::ObjectSource BirdTemplates::Source() {
    data::ObjectSource source;
    // The enum's name is both the entry's key and the root object's name; each bird needs its own
    // record and flight pictures.
    for (data::Bird bird : data::EnumValues<data::Bird>())
        source.objects.push_back({std::string(data::ToString(bird)), Create(bird)});
    return source;
}

}  // namespace brimble::scene
