/*
 * Builds short-lived effects that end themselves. Each template makes a root with one child, and
 * that child carries the visible part, the animator and the FxBase. The clip's length therefore
 * sets the effect's lifetime: when the animator reports the end, the handler added by EndWithClip
 * passes it on to FxBase.
 */
#include "scene/FxTemplates.h"

#include <string>

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "scene/Clips.h"
#include "ui/fx/FxBase.h"

namespace brimble::scene {

namespace {
// The animation's end event: the clip's end calls FxBase, which removes the instance.
void EndWithClip(platform::Animator& animator, ui::FxBase& fx) {
    // The handler holds a reference to fx, so fx must be alive whenever the event fires; both
    // callers put it on the animator's own object.
    animator.ClipFinished.Add([&fx](const std::string&) { fx.OnCompleted(); }, &fx);
}
}  // namespace

platform::ObjectTemplate FxTemplates::CoinFx() {
    return [](platform::Engine& engine) -> platform::SceneObject& {
        platform::SceneObject& root = engine.CreateObject("CoinFx");
        platform::SceneObject& coin = engine.CreateObject("Coin", &root.GetTransform());
        auto& sprite =
            coin.AddComponent<platform::SpriteRenderer>("coin_0", platform::Vec2{0.6f, 0.6f});
        sprite.SetSortingLayer("Fx");
        // Six frames at 7.5 a second take 6 / 7.5 = 0.8 s, so a new count or rate needs a new
        // duration below.
        platform::AnimationClip spin =
            Clips::Frames("coin_", 6, 7.5f, false);  // spins the whole 0.8 s
        spin.duration = 0.8f;
        spin.rise = 1.2f;
        spin.fadeOut = true;
        auto& animator = coin.AddComponent<platform::Animator>();
        animator.AddState("Spin", spin);
        EndWithClip(animator, coin.AddComponent<ui::FxBase>());
        return root;
    };
}

platform::ObjectTemplate FxTemplates::TextFx() {
    return [](platform::Engine& engine) -> platform::SceneObject& {
        platform::SceneObject& root = engine.CreateObject("TextFx");
        platform::SceneObject& text = engine.CreateObject("Text", &root.GetTransform());
        auto& label = text.AddComponent<platform::WorldText>();
        label.SetSortingLayer("Text");
        // This clip has no frames, only motion and fading, so its length has to come from
        // duration.
        platform::AnimationClip rise;
        rise.loop = false;
        rise.duration = 1.2f;
        rise.rise = 1.0f;
        // Full strength for two thirds of its life, so a combo is read before it goes.
        rise.fadeOut = true;
        // Two thirds of 1.2 s is 0.8 s at full strength, which leaves 0.4 s for the fade.
        rise.fadeStart = 2.0f / 3.0f;
        auto& animator = text.AddComponent<platform::Animator>();
        animator.AddState("Float", rise);
        EndWithClip(animator, text.AddComponent<ui::FxBase>());
        return root;
    };
}

}  // namespace brimble::scene
