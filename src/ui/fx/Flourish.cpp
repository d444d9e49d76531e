/*
 * Runs the clock of a motion and leaves the look to the subclass: Capture, then Pose per frame,
 * then Restore.
 */
#include "ui/fx/Flourish.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace brimble::ui {

void Flourish::Awake() {
    _rect = Object().GetComponent<engine::UIRect>();
    assert(_rect && "a flourish sits on a placed object");
}

void Flourish::Play() {
    // A restart keeps the first rest state; capturing mid-motion would make a half-way pose
    // permanent.
    if (!Playing()) Capture(*_rect);
    _left = _seconds;
    Pose(*_rect, 0.0f);
}

void Flourish::OnDisable() {
    Stop();
}

void Flourish::Stop() {
    if (!Playing()) return;
    _left = 0.0f;
    Restore(*_rect);
}

void Flourish::Update() {
    if (!Playing()) return;
    _left -= engine::Time::DeltaTime();
    if (_left <= 0.0f) {
        Stop();
        return;
    }
    Pose(*_rect, 1.0f - _left / _seconds);
}

}  // namespace brimble::ui
