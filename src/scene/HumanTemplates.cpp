/*
 * Turns a pedestrian kind into a recipe that builds its whole object tree, and gathers the recipes
 * of all kinds into one source. The data records are read when a recipe is made, while the objects
 * appear only when the engine runs it. Each run makes a tagged root with sprite, animator and
 * collider, then three children at fixed heights, and last the controller, which is handed
 * pointers to the parts it drives.
 */
#include "scene/HumanTemplates.h"

#include <string>

#include "actors/HumanController.h"
#include "data/HumanTags.h"
#include "data/RecordLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/CollisionLayers.h"
#include "scene/FrameAnimation.h"

namespace brimble::scene {

namespace {
constexpr engine::Vec2 kSize{1.0f, 2.0f};
constexpr engine::Vec2 kBottomCentre{0.5f, 0.0f};
// Shoes on the bottom edge, the top of the head 1.5 to 1.65 above them.
constexpr engine::Vec2 kColliderSize{0.7f, 1.65f};
constexpr float kFxAnchorHeight = 1.6f;
// The pointer's pivot is its bottom edge, so it spans 1.85 to 2.55; a bob of 0.12 lifts its top to
// 2.67, just under the pips at 2.7. Change these heights together with the pointer's size and bob.
constexpr float kPointerHeight = 1.85f;
constexpr float kPipsHeight = 2.7f;

struct StateArt {
    data::HumanState state;
    const char* picture;  // the pictures' middle part: <kind>_<picture>_<i>
    int frames;
    float rate;
};
constexpr StateArt kStates[] = {
    {data::HumanState::Stand, "stand", 2, 3.0f},     {data::HumanState::Walk, "walk", 4, 8.0f},
    {data::HumanState::Run, "run", 4, 12.0f},        {data::HumanState::Angry, "angry", 2, 4.0f},
    {data::HumanState::PanicRun, "panic", 4, 14.0f}, {data::HumanState::Zombie, "zombie", 4, 6.0f},
};

engine::AnimationClip PointerClip() {
    engine::AnimationClip clip;
    clip.frames = {"pointer"};
    clip.duration = 0.8f;
    clip.bobAmplitude = 0.12f;
    clip.bobPeriod = 0.8f;
    return clip;
}
}  // namespace

engine::ObjectTemplate HumanTemplates::Create(data::Human kind) {
    // Read here and not inside the lambda, so the records are loaded once per template and each
    // spawned pedestrian gets the same values.
    const data::HumanData record = data::RecordLoader::HumanRecord(kind);
    const data::LocationData street = data::RecordLoader::Street();
    const std::string name(data::ToString(kind));
    const std::string tag(data::TagOf(kind));

    // Captures by copy, because the template outlives this call and may run many times; a
    // reference to a local would dangle.
    return [=](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject(name);
        root.SetTag(tag);
        auto& sprite =
            root.AddComponent<engine::SpriteRenderer>(name + "_stand_0", kSize, kBottomCentre);
        sprite.SetSortingLayer("Humans");
        auto& animator = root.AddComponent<engine::Animator>();
        for (const StateArt& art : kStates)
            animator.AddState(
                std::string(data::ToString(art.state)),
                FrameAnimation::Numbered(name + "_" + art.picture + "_", art.frames, art.rate));
        animator.AddFlashTrigger("Flash");
        auto& collider = root.AddComponent<engine::BoxCollider2D>(kColliderSize);
        // Lifts the box by half its height, 0.825, so that it spans 0 to 1.65 above the root,
        // whose origin is at the feet.
        collider.SetOffset({0.0f, kColliderSize.y / 2.0f});
        collider.SetCollisionFilter(CollisionLayers::Pedestrian,
                                    CollisionLayers::PedestrianTouches);

        engine::SceneObject& anchor = engine.CreateObject("FxAnchor", &root.GetTransform());
        anchor.GetTransform().SetLocalPosition({0.0f, kFxAnchorHeight, 0.0f});

        engine::SceneObject& pointer = engine.CreateObject("Pointer", &root.GetTransform());
        pointer.GetTransform().SetLocalPosition({0.0f, kPointerHeight, 0.0f});
        auto& marker = pointer.AddComponent<engine::SpriteRenderer>(
            "pointer", engine::Vec2{0.6f, 0.7f}, kBottomCentre);
        marker.SetSortingLayer("Fx");
        auto& pointerAnimator = pointer.AddComponent<engine::Animator>();
        pointerAnimator.AddState("Pointer", PointerClip());

        // Above the bouncing pointer, so that neither hides the other.
        engine::SceneObject& pips = engine.CreateObject("HitPips", &root.GetTransform());
        pips.GetTransform().SetLocalPosition({0.0f, kPipsHeight, 0.0f});
        auto& pipsSprite = pips.AddComponent<engine::SpriteRenderer>(
            "hit_pips_1", engine::Vec2{0.6f, 0.2f}, kBottomCentre);
        pipsSprite.SetSortingLayer("Fx");
        pipsSprite.SetEnabled(false);

        // Comes last because it takes the addresses of the components made above. They belong to
        // this same tree.
        root.AddComponent<actors::HumanController>(
            record, street,
            actors::HumanController::Parts{&sprite, &anchor.GetTransform(), &animator,
                                           &pointerAnimator, &pipsSprite});
        return root;
    };
}

data::ObjectSource HumanTemplates::Source() {
    data::ObjectSource source;
    // The entry's name is the same text that Create gives the root object.
    for (data::Human kind : data::EnumValues<data::Human>())
        source.objects.push_back({std::string(data::ToString(kind)), Create(kind)});
    return source;
}

}  // namespace brimble::scene
