// Turning each projectile's one report, a hit or a miss, into goal progress, coins, combos,
// penalties, effects and the end of the level.
#include <algorithm>

#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "data/Utils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "gameplay/GameController.h"
#include "ui/fx/FxManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::gameplay {

using data::ConfigProvider;
using data::FailReason;
using data::HumanState;
using data::LevelGoal;
using data::Utils;

void GameController::HandleHit(actors::HumanController& target) {
    // A projectile still falling when its level ended lands after the end: the pedestrian
    // reacts and the splash shows, but it is not scored and cannot end the level again.
    if (_isPaused) return;

    const engine::SceneObject& object = target.Object();
    ui::SoundManager& sound = *ui::SoundManager::Instance();
    const engine::Vec3 at = target.FxAnchor()->Position();
    if (object.CompareTag(data::SoldierTag)) {
        sound.PlaySwatFx(at);
        EndGame(FailReason::HitSwat);
        return;
    }

    ui::FxManager& fx = *ui::FxManager::Instance();
    const auto showCoins = [&] {
        fx.ShowCoinFx(at);
        sound.PlayCoinFx(at);
    };
    const bool human = object.CompareTag(data::HumanTag);
    if (object.CompareTag(data::PoliceTag)) {
        fx.ShowPenaltyFx(at);
        sound.PlayPenaltyFx(at);
        _bird->SetBombCount(Utils::SaturatingAdd(_bird->BombCount(), -1));
    }

    switch (_currentLevel.goal) {
        case LevelGoal::hitCount:
            if (target.Type() == _currentLevel.goalType) {
                _reward =
                    Utils::SaturatingAdd(_reward, ConfigProvider::CoinsPerHit(target.State()));
                showCoins();
                _hits = Utils::SaturatingAdd(_hits, 1);
            } else if (human) {
                showCoins();
                _reward = Utils::SaturatingAdd(_reward, target.CoinsPerHit());
            }
            break;
        case LevelGoal::zombieCount:
            if (human) {
                _reward = Utils::SaturatingAdd(_reward, target.CoinsPerHit());
                showCoins();
                // This hit turns the panicking pedestrian into a zombie.
                if (target.State() == HumanState::PanicRun) {
                    target.EnablePointer(false);
                    _reward = Utils::SaturatingAdd(
                        _reward, ConfigProvider::CoinsPerHit(HumanState::PanicRun));
                    _hits = Utils::SaturatingAdd(_hits, 1);
                }
            }
            break;
    }

    if (human) {
        _comboCount = Utils::SaturatingAdd(_comboCount, 1);
        if (_comboCount >= 2) {
            const int comboLevel =
                std::min(_comboCount - 2, int(ConfigProvider::ComboPoints.size()) - 1);
            _reward =
                Utils::SaturatingAdd(_reward, ConfigProvider::ComboPoints[std::size_t(comboLevel)]);
            fx.ShowComboFx(at, comboLevel);
            sound.PlayComboFx(at, comboLevel);
        }
    } else {
        _comboCount = 0;
    }

    if (_hits == _currentLevel.goalCount)
        EndGame(FailReason::None);
    else if (_bird->BombCount() <= 0)
        EndGame(FailReason::OutOfAmmo);
}

void GameController::HandleMiss() {
    if (_isPaused) return;  // a late landing, as in HandleHit
    _comboCount = 0;
    if (_bird->BombCount() <= 0) EndGame(FailReason::OutOfAmmo);
}

}  // namespace brimble::gameplay
