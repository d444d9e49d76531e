#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace brimble::platform {
class SceneObject;
class Transform;
class WorldText;
}  // namespace brimble::platform

namespace brimble::ui {

class CameraShake;

/// Spawns the short-lived effects of the street: a coin where coins are earned, floating
/// texts for combos and penalties, and a light shake of the view on a hit. Each effect
/// removes itself when its animation ends.
class FxManager : public platform::Component {
  public:
    static constexpr platform::Color32 ComboColor{0, 255, 0, 255};
    static constexpr platform::Color32 PenaltyColor{255, 0, 0, 255};
    static constexpr std::string_view PenaltyText = "Penalty";
    static constexpr float PenaltySize = 50.0f;
    /// The penalty's red reads over the red and pink houses through a white ring.
    static constexpr platform::Color PenaltyRim{1.0f, 1.0f, 1.0f, 1.0f};

    /// `root`: parent of effects spawned without an explicit one; `coinFx`: the coin effect;
    /// `textFx`: the floating text, holding a world text in itself or a child; `shake`: the
    /// main camera's shake, if any.
    FxManager(platform::Transform* root, platform::ObjectTemplate coinFx,
              platform::ObjectTemplate textFx, CameraShake* shake = nullptr);

    static FxManager* Instance() { return _instance; }

    void ShowCoinFx(platform::Vec3 position);
    void ShowCoinFx(platform::Vec3 position, platform::Transform* parent);
    void ShowTextFx(platform::Vec3 position, std::string_view text, platform::Color32 color,
                    float size);
    void ShowTextFx(platform::Vec3 position, platform::Transform* parent, std::string_view text,
                    platform::Color32 color, float size);
    /// The combo text of `comboLevel` (from 0) one unit above `position`.
    void ShowComboFx(platform::Vec3 position, int comboLevel);
    void ShowPenaltyFx(platform::Vec3 position);
    /// A projectile struck someone: the view shakes a little (drawing only).
    void ShowHitFx();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static platform::WorldText& SetTextProperties(platform::SceneObject& object,
                                                  std::string_view text, platform::Color32 color,
                                                  float size);
    platform::WorldText& SpawnText(platform::Vec3 position, platform::Transform* parent,
                                   std::string_view text, platform::Color32 color, float size);

    static inline FxManager* _instance = nullptr;
    platform::Transform* _root;
    platform::ObjectTemplate _coinFx;
    platform::ObjectTemplate _textFx;
    CameraShake* _shake;
};

}  // namespace brimble::ui
