/*
 * Sends calls straight to the SDK once it is initialised; before that, each is queued and
 * Initialize is requested, and OnInitialized runs the queue. Awake queues the activation before
 * any event can arrive through Instance, so the app is activated first.
 */
#include "services/analytics/SocialSdkController.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/services/SocialSdk.h"

namespace brimble::services {

void SocialSdkController::Awake() {
    _instance = this;
    ActivateApp();
}

void SocialSdkController::OnApplicationPause(bool paused) {
    if (!paused) ActivateApp();
}

void SocialSdkController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

engine::SocialSdk& SocialSdkController::Sdk() const {
    return GetEngine().GetSystem<engine::SocialSdk>();
}

void SocialSdkController::ActivateApp() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        return;
    }
    // Queued before Initialize, so it is not missed if Init calls back at once.
    _actions.push_back([this] { Sdk().ActivateApp(); });
    Initialize();
}

void SocialSdkController::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                      const engine::AnalyticsParams& parameters) {
    if (Sdk().IsInitialized()) {
        Sdk().LogAppEvent(logEvent, valueToSum, parameters);
        return;
    }
    // Text and parameters are captured by copy, as the caller's references may be gone when this
    // runs.
    _actions.push_back([this, logEvent, valueToSum, parameters] {
        Sdk().LogAppEvent(logEvent, valueToSum, parameters);
    });
    Initialize();
}

void SocialSdkController::Initialize() {
    if (_isInitializing) return;
    _isInitializing = true;
    Sdk().Init([this, alive = std::weak_ptr<bool>(_lifetime)] {
        if (!alive.expired()) OnInitialized();
    });
}

void SocialSdkController::OnInitialized() {
    // Cleared so that a call made after a failed attempt can start another.
    _isInitializing = false;
    // Taken out first: the queue is empty again whatever the actions do.
    std::vector<std::function<void()>> actions = std::move(_actions);
    _actions.clear();
    for (auto& action : actions) action();
}

}  // namespace brimble::services
