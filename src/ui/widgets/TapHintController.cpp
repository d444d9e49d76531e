#include "ui/widgets/TapHintController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "gameplay/GameController.h"

namespace brimble::ui {

void TapHintController::Show() {
    Object().SetActive(true);
    // The game controller owns the task: the hint's own screen may still be switched off,
    // which would drop a task the hint owned.
    GetEngine().Tasks().Start(gameplay::GameController::Instance(), ShowAnimation());
}

engine::Task TapHintController::ShowAnimation() {
    co_await engine::WaitNextFrame();
    if (!HintValid()) co_return;
    _hintGraphic->SetAnimation(0, AppearAnimationName, false);
    // Shown again before the appear finished: one subscription is enough.
    if (_appearToken == 0)
        _appearToken = _hintGraphic->Complete().Add(
            [this](const SkeletalGraphic::TrackEntry& e) { AppearAnimationCompleteHandler(e); });
}

void TapHintController::AppearAnimationCompleteHandler(const SkeletalGraphic::TrackEntry&) {
    if (!HintValid()) return;
    _hintGraphic->SetAnimation(0, IdleAnimationName, true);
    _hintGraphic->Complete().Remove(_appearToken);
    _appearToken = 0;
}

void TapHintController::Hide() {
    if (!HintValid()) return;
    _hintGraphic->SetAnimation(0, DisappearAnimationName, false);
    if (_disappearToken == 0)
        _disappearToken = _hintGraphic->Complete().Add(
            [this](const SkeletalGraphic::TrackEntry& e) { DisappearAnimationCompleteHandler(e); });
}

void TapHintController::DisappearAnimationCompleteHandler(const SkeletalGraphic::TrackEntry&) {
    if (HintValid()) {
        _hintGraphic->Complete().Remove(_disappearToken);
        _disappearToken = 0;
    }
    Object().SetActive(false);
}

}  // namespace brimble::ui
