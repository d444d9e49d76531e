/*
 * Switches a screen through its scene object, which also answers IsVisible, so no separate flag
 * can disagree.
 */
#include "ui/ScreenController.h"

#include "engine/core/SceneObject.h"

namespace brimble::ui {

bool ScreenController::IsVisible() const {
    return Object().ActiveSelf();
}

void ScreenController::Show() {
    Object().SetActive(true);
}

void ScreenController::Hide() {
    Object().SetActive(false);
}

}  // namespace brimble::ui
