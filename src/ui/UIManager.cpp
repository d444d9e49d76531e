/*
 * Awake fills the screen table and leaves each screen hidden; Show then looks up its target there,
 * hides everything and switches the target on.
 */
#include "ui/UIManager.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "ui/ScreenController.h"

namespace brimble::ui {

void UIManager::Awake() {
    _instance = this;
    std::vector<ScreenController*> found;
    Object().GetComponentsInChildren(found, true);
    for (ScreenController* controller : found) {
        // Checked before the entry is added, or the screen would find itself.
        assert(Screen(controller->screen) == nullptr && "two screens share one GameScreen value");
        _screens.emplace_back(controller->screen, controller);
        controller->Init();
        controller->Hide();
    }
}

void UIManager::OnDestroy() {
    // Only at shutdown (or between tests): never leave a dangling singleton behind.
    if (_instance == this) _instance = nullptr;
}

ScreenController* UIManager::Screen(data::GameScreen screen) const {
    for (const auto& [value, controller] : _screens)
        if (value == screen) return controller;
    return nullptr;
}

void UIManager::Show(data::GameScreen screen) {
    ScreenController* requested = Screen(screen);
    assert(requested != nullptr && "no screen is registered for this value");
    // Returning here protects the way back: after A then B the previous screen is A, and a second
    // Show(B) must not make it B.
    if (requested->IsVisible()) return;
    // Both values are set before the switch, so a screen's Show override already reads the new
    // ones.
    _previousScreen = _currentScreen;
    _currentScreen = screen;
    for (const auto& entry : _screens) entry.second->Hide();
    requested->Show();
}

void UIManager::ShowWithDelay(data::GameScreen screen, float delay) {
    Invoke(delay, [this, screen] { Show(screen); });
}

}  // namespace brimble::ui
