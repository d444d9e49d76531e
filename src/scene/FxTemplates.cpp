/*
 * Builds short effects that end by themselves. Each template returns a function that makes a root
 * with one child and gives the child something to draw, an animator with a single state, and an
 * FxBase. EndWithClip joins the last two, so the end of the clip completes the effect. The clips
 * are therefore set not to loop.
 */
#include "scene/FxTemplates.h"

#include <string>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "scene/FrameAnimation.h"
#include "ui/fx/FxBase.h"

namespace brimble::scene {

namespace {
// The animation's end event: the clip's end calls FxBase, which removes the instance.
void EndWithClip(engine::Animator& animator, ui::FxBase& fx) {
    // The reference to fx must still be valid when the clip finishes; in these templates it sits
    // on the same object as the animator.
    animator.ClipFinished.Add([&fx](const std::string&) { fx.OnCompleted(); }, &fx);
}
}  // namespace

engine::ObjectTemplate FxTemplates::CoinFx() {
    return [](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject("CoinFx");
        engine::SceneObject& coin = engine.CreateObject("Coin", &root.GetTransform());
        auto& sprite =
            coin.AddComponent<engine::SpriteRenderer>("coin_0", engine::Vec2{0.6f, 0.6f});
        sprite.SetSortingLayer("Fx");
        engine::AnimationClip spin =
            FrameAnimation::Numbered("coin_", 6, 7.5f, false);  // spins the whole 0.8 s
        // Matches 6 pictures / 7.5 per second = 0.8 s; a new picture count or rate needs a new
        // duration.
        spin.duration = 0.8f;
        spin.rise = 1.2f;
        spin.fadeOut = true;
        auto& animator = coin.AddComponent<engine::Animator>();
        animator.AddState("Spin", spin);
        EndWithClip(animator, coin.AddComponent<ui::FxBase>());
        return root;
    };
}

engine::ObjectTemplate FxTemplates::ZombieFx() {
    return [](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject("ZombieFx");
        engine::SceneObject& puff = engine.CreateObject("Puff", &root.GetTransform());
        auto& sprite =
            puff.AddComponent<engine::SpriteRenderer>("zombie_puff_0", engine::Vec2{1.4f, 1.4f});
        sprite.SetSortingLayer("Fx");
        // 3 pictures / 6 per second = 0.5 s, the same as the duration below, so each picture gets
        // its full turn.
        engine::AnimationClip grow = FrameAnimation::Numbered("zombie_puff_", 3, 6.0f, false);
        grow.duration = 0.5f;
        grow.rise = 0.5f;
        grow.fadeOut = true;
        auto& animator = puff.AddComponent<engine::Animator>();
        animator.AddState("Puff", grow);
        EndWithClip(animator, puff.AddComponent<ui::FxBase>());
        return root;
    };
}

engine::ObjectTemplate FxTemplates::TextFx() {
    return [](engine::Engine& engine) -> engine::SceneObject& {
        engine::SceneObject& root = engine.CreateObject("TextFx");
        engine::SceneObject& text = engine.CreateObject("Text", &root.GetTransform());
        auto& label = text.AddComponent<engine::WorldText>();
        label.SetSortingLayer("Text");
        // A clip without pictures: it only moves and fades the text, so the duration has to be
        // given outright.
        engine::AnimationClip rise;
        rise.loop = false;
        rise.duration = 1.2f;
        rise.rise = 1.0f;
        // Full strength for two thirds of its life, so a combo is read before it goes.
        rise.fadeOut = true;
        // A share of the duration: 2/3 of 1.2 s is 0.8 s, which leaves 0.4 s for the fade.
        rise.fadeStart = 2.0f / 3.0f;
        auto& animator = text.AddComponent<engine::Animator>();
        animator.AddState("Float", rise);
        EndWithClip(animator, text.AddComponent<ui::FxBase>());
        return root;
    };
}

}  // namespace brimble::scene
