#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/AnalyticsParams.h"

namespace brimble::engine {
class SocialSdk;
}

namespace brimble::services {

/// Keeps the social SDK usable: it activates the app when created and on every return from
/// the background, and holds back calls until the SDK has initialised. Held-back calls run in
/// the order they were made, as soon as the initialisation completes (even a failed one: the
/// SDK then drops them itself). A component on an object that exists from start-up.
class SocialSdkController : public engine::Component {
  public:
    static SocialSdkController* Instance() { return _instance; }

    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const engine::AnalyticsParams& parameters);

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    engine::SocialSdk& Sdk() const;
    void ActivateApp();
    void Initialize();
    void OnInitialized();

    static inline SocialSdkController* _instance = nullptr;
    bool _isInitializing = false;
    std::vector<std::function<void()>> _actions;
    // The SDK may complete after this component is gone; its callback checks this first.
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);
};

}  // namespace brimble::services
