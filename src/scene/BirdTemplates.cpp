/*
 * Turns the bird records into templates, functions that build a complete bird when called with an
 * engine. Create reads the bird, bomb and street records once and keeps copies in the lambda it
 * returns, so a later spawn does not read them again. Inside the lambda the order matters: sprite,
 * animator, drop anchor and target line come first because BirdController receives pointers to
 * them, and the landing marker and the flourish follow because they receive the controller.
 */
#include "scene/BirdTemplates.h"

#include <string>

#include "actors/BirdController.h"
#include "actors/BirdFlourish.h"
#include "actors/LandingMarker.h"
#include "data/RecordLoader.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BombTemplate.h"
#include "scene/FrameAnimation.h"
#include "scene/SceneLayout.h"

namespace brimble::scene {

namespace {
constexpr engine::Vec2 kBirdSize{1.6f, 1.2f};
// Under the body, towards the tail of a bird facing left.
constexpr engine::Vec3 kBombAnchor{0.15f, -0.4f, 0.0f};
// Pictures per second: the four flight pictures take 4 / 10 = 0.4 s for one round.
constexpr float kFlapRate = 10.0f;
constexpr engine::Vec2 kShadowSize{1.1f, 0.38f};
constexpr engine::Vec2 kStreaksSize{1.3f, 0.65f};
}  // namespace

engine::ObjectTemplate BirdTemplates::Create(data::Bird bird) {
    const data::BirdData birdData = data::RecordLoader::BirdRecord(bird);
    const data::BombData bombData = data::RecordLoader::Bomb();
    const data::LocationData street = data::RecordLoader::Street();
    engine::ObjectTemplate bombTemplate = BombTemplate::Create();
    const std::string name(data::ToString(bird));

    // Captures by value because Create's locals are gone by the time the template runs; captured
    // references would dangle.
    return [=](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject(name);
        root.GetTransform().SetLocalPosition({0.0f, SceneLayout::BirdHeight, 0.0f});

        // The bird's name is part of its picture names, so a change to what ToString returns needs
        // the pictures renamed to match.
        const engine::AnimationClip fly =
            FrameAnimation::Numbered("bird_" + name + "_fly_", 4, kFlapRate);
        // Reads frame 0 directly, so the clip must have at least one picture.
        auto& sprite = root.AddComponent<engine::SpriteRenderer>(fly.frames[0], kBirdSize);
        auto& animator = root.AddComponent<engine::Animator>();
        animator.AddState("Fly", fly);

        engine::SceneObject& anchor = engine.CreateObject("BombAnchor", &root.GetTransform());
        anchor.GetTransform().SetLocalPosition(kBombAnchor);
        engine::SceneObject& line = engine.CreateObject("TargetLine", &root.GetTransform());
        auto& targetLine = line.AddComponent<engine::LineRenderer>();
        targetLine.SetSortingLayer("Fx");
        targetLine.SetTint({1.0f, 1.0f, 1.0f, 0.5f});

        // Takes the bomb's template, not a bomb: no projectile exists until that template is
        // called.
        auto& controller = root.AddComponent<actors::BirdController>(
            birdData, bombData, street,
            actors::BirdController::Parts{&sprite, bombTemplate, &animator, &targetLine,
                                          &anchor.GetTransform()});

        // On the pavement over the street's picture, under the people walking on it.
        engine::SceneObject& marker = engine.CreateObject("LandingMarker", &root.GetTransform());
        auto& shadow = marker.AddComponent<engine::SpriteRenderer>("landing_shadow", kShadowSize);
        shadow.SetSortingLayer("Street");
        shadow.SetSortingOrder(1);
        marker.AddComponent<actors::LandingMarker>(&controller, &shadow);

        engine::SceneObject& streaks = engine.CreateObject("SpeedLines", &root.GetTransform());
        auto& lines = streaks.AddComponent<engine::SpriteRenderer>("speed_lines_0", kStreaksSize);
        lines.SetSortingLayer("Fx");
        root.AddComponent<actors::BirdFlourish>(&controller, &sprite, &lines);
        return root;
    };
}

data::ObjectSource BirdTemplates::Source() {
    data::ObjectSource source;
    for (data::Bird bird : data::EnumValues<data::Bird>())
        source.objects.push_back({std::string(data::ToString(bird)), Create(bird)});
    return source;
}

}  // namespace brimble::scene
