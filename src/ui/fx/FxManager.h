#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace brimble::engine {
class SceneObject;
class Transform;
class WorldText;
}  // namespace brimble::engine

namespace brimble::ui {

class CameraShake;

/// Spawns the short-lived effects of the street: a coin where coins are earned, floating
/// texts for combos and penalties, and a light shake of the view on a hit. Each effect
/// removes itself when its animation ends.
class FxManager : public engine::Component {
  public:
    static constexpr engine::Color32 ComboColor{0, 255, 0, 255};
    static constexpr engine::Color32 PenaltyColor{255, 0, 0, 255};
    static constexpr std::string_view PenaltyText = "Penalty";
    static constexpr float PenaltySize = 50.0f;
    /// The penalty's red reads over the red and pink houses through a white ring.
    static constexpr engine::Color PenaltyRim{1.0f, 1.0f, 1.0f, 1.0f};

    /// `root`: parent of effects spawned without an explicit one; `coinFx`: the coin effect;
    /// `textFx`: the floating text, holding a world text in itself or a child; `shake`: the
    /// main camera's shake, if any; `zombieFx`: the green puff of a new zombie, if any.
    FxManager(engine::Transform* root, engine::ObjectTemplate coinFx, engine::ObjectTemplate textFx,
              CameraShake* shake = nullptr, engine::ObjectTemplate zombieFx = {});

    static FxManager* Instance() { return _instance; }

    void ShowCoinFx(engine::Vec3 position);
    void ShowCoinFx(engine::Vec3 position, engine::Transform* parent);
    void ShowTextFx(engine::Vec3 position, std::string_view text, engine::Color32 color,
                    float size);
    void ShowTextFx(engine::Vec3 position, engine::Transform* parent, std::string_view text,
                    engine::Color32 color, float size);
    /// The combo text of `comboLevel` (from 0) one unit above `position`.
    void ShowComboFx(engine::Vec3 position, int comboLevel);
    void ShowPenaltyFx(engine::Vec3 position);
    /// A projectile struck someone: the view shakes a little (drawing only).
    void ShowHitFx();
    /// Someone turned into a zombie at `position`: a green puff (drawing only).
    void ShowZombieFx(engine::Vec3 position);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::WorldText& SetTextProperties(engine::SceneObject& object, std::string_view text,
                                                engine::Color32 color, float size);
    engine::WorldText& SpawnText(engine::Vec3 position, engine::Transform* parent,
                                 std::string_view text, engine::Color32 color, float size);

    static inline FxManager* _instance = nullptr;
    engine::Transform* _root;
    engine::ObjectTemplate _coinFx;
    engine::ObjectTemplate _textFx;
    CameraShake* _shake;
    engine::ObjectTemplate _zombieFx;
};

}  // namespace brimble::ui
