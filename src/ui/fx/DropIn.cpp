#include "ui/fx/DropIn.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"
#include "ui/fx/Easing.h"

namespace brimble::ui {

void DropIn::Awake() {
    _rect = Object().GetComponent<engine::UIRect>();
    assert(_rect && "a drop-in sits on a placed object");
    _rest = _rect->AnchoredPosition();
}

void DropIn::OnEnable() {
    _elapsed = 0.0f;
    Pose();
}

void DropIn::OnDisable() {
    _elapsed = Seconds;
    Pose();
}

void DropIn::Update() {
    if (!Moving()) return;
    _elapsed += engine::Time::DeltaTime();
    Pose();
}

void DropIn::Pose() {
    const float settled = easing::OutBack(easing::Progress(_elapsed, 0.0f, Seconds));
    _rect->SetAnchoredPosition(_rest + engine::Vec2{0.0f, Height * (1.0f - settled)});
}

}  // namespace brimble::ui
