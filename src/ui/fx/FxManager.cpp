/*
 * Turns game events into spawned effect instances. The text effects all pass through SpawnText,
 * which instantiates the template and then fills in its label; coins and zombie puffs are
 * instantiated as they are, and a hit only starts the camera shake. Nothing here keeps track of an
 * instance after spawning it.
 */
#include "ui/fx/FxManager.h"

#include <cassert>

#include "data/ConfigProvider.h"
#include "engine/core/SceneObject.h"
#include "engine/render/WorldText.h"
#include "ui/fx/CameraShake.h"

namespace brimble::ui {

FxManager::FxManager(engine::Transform* root, engine::ObjectTemplate coinFx,
                     engine::ObjectTemplate textFx, CameraShake* shake,
                     engine::ObjectTemplate zombieFx)
    : _root(root),
      _coinFx(std::move(coinFx)),
      _textFx(std::move(textFx)),
      _shake(shake),
      _zombieFx(std::move(zombieFx)) {
    // The coin and text templates are required; the shake and the zombie template may be missing,
    // and their methods then do nothing.
    assert(_coinFx && _textFx);
}

void FxManager::Awake() {
    _instance = this;
}

void FxManager::OnDestroy() {
    // Only at shutdown (or between tests): never leave a dangling singleton behind.
    if (_instance == this) _instance = nullptr;
}

void FxManager::ShowCoinFx(engine::Vec3 position) {
    ShowCoinFx(position, _root);
}

void FxManager::ShowCoinFx(engine::Vec3 position, engine::Transform* parent) {
    GetEngine().Instantiate(_coinFx, parent, position);
}

void FxManager::ShowTextFx(engine::Vec3 position, std::string_view text, engine::Color32 color,
                           float size) {
    ShowTextFx(position, _root, text, color, size);
}

void FxManager::ShowTextFx(engine::Vec3 position, engine::Transform* parent, std::string_view text,
                           engine::Color32 color, float size) {
    SpawnText(position, parent, text, color, size);
}

// Returns the label of the new instance so that a caller can style it further, as ShowPenaltyFx
// does.
engine::WorldText& FxManager::SpawnText(engine::Vec3 position, engine::Transform* parent,
                                        std::string_view text, engine::Color32 color, float size) {
    engine::SceneObject& instance = GetEngine().Instantiate(_textFx, parent, position);
    return SetTextProperties(instance, text, color, size);
}

void FxManager::ShowComboFx(engine::Vec3 position, int comboLevel) {
    const auto& texts = data::ConfigProvider::ComboText;
    // A negative level would turn into a huge index in the cast, so the sign is checked first.
    assert(comboLevel >= 0 && std::size_t(comboLevel) < texts.size());
    // The text grows by 10 per level: level 0 is drawn at size 50, level 2 at 70.
    ShowTextFx(position + engine::Vec3{0.0f, 1.0f, 0.0f}, texts[std::size_t(comboLevel)],
               ComboColor, 50.0f + 10.0f * float(comboLevel));
}

void FxManager::ShowPenaltyFx(engine::Vec3 position) {
    // The rim is set on this instance's label, so combo texts spawned from the same template stay
    // without it.
    SpawnText(position, _root, PenaltyText, PenaltyColor, PenaltySize).SetRim(PenaltyRim);
}

void FxManager::ShowZombieFx(engine::Vec3 position) {
    if (_zombieFx) GetEngine().Instantiate(_zombieFx, _root, position);
}

void FxManager::ShowHitFx() {
    if (_shake != nullptr) _shake->Shake();
}

engine::WorldText& FxManager::SetTextProperties(engine::SceneObject& object, std::string_view text,
                                                engine::Color32 color, float size) {
    // The label may sit on the instance itself or on a child.
    auto* label = object.GetComponentInChildren<engine::WorldText>();
    assert(label != nullptr && "the text effect holds an active world text");
    label->SetText(text);
    label->SetTint(engine::Color::From(color));
    label->SetFontSize(size);
    return *label;
}

}  // namespace brimble::ui
