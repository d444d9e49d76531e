#pragma once

#include <vector>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "data/LocationData.h"
#include "data/ObjectSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace brimble::engine {
class Transform;
}

namespace brimble::actors {
class BirdController;
class HumanController;
}  // namespace brimble::actors

namespace brimble::gameplay {

/// The course of play: start-up, the demo behind the lobby, a level from its start sequence
/// to its end, a continue after a lost level, the level clock, and the flying bird. Scoring
/// lives in GameControllerScoring.cpp, the crowd in GameControllerCrowd.cpp.
class GameController : public engine::Component {
  public:
    /// What the scene wires in; the game never changes it.
    struct Wiring {
        data::LocationData locationData;
        data::ObjectSource humanTemplates;  // one per Human name
        engine::Transform* humanSpawnRoot = nullptr;
        data::ObjectSource birdTemplates;            // one per Bird name
        engine::Transform* birdSpawnRoot = nullptr;  // the bird moves it along the street
    };

    explicit GameController(Wiring wiring);

    static GameController* Instance() { return _instance; }

    actors::BirdController* Bird() const { return _bird; }
    /// False while the bird is in play; true from StartGame until play begins and from EndGame.
    bool IsPaused() const { return _isPaused; }
    const data::LevelData& CurrentLevel() const { return _currentLevel; }
    data::GameMode GameMode() const { return _gameMode; }
    int HitCount() const { return _hits; }
    int Reward() const { return _reward; }
    data::FailReason FailReason() const { return _failReason; }
    int ComboCount() const { return _comboCount; }
    /// Seconds since the level was started (reported to analytics; no time limit).
    float LevelTime() const { return _levelTime; }
    /// The level won last in this run (0 before the first win): its reward was credited and
    /// the level advanced the moment it was won, so the win and rate screens name it from here.
    int WonLevelNumber() const { return _wonLevelNumber; }
    /// The level the player is on as the screens tell it: the level just won until its end
    /// screen comes (the player still sees it played out), else `PlayerData::LevelNumber`.
    int ShownLevelNumber() const;
    /// Wins credited in this run; a new value is a new win for the win screen to show.
    int WinCount() const { return _winCount; }
    bool RewardedVideoWatched() const { return _rewardedVideoWatched; }
    void SetRewardedVideoWatched(bool watched) { _rewardedVideoWatched = watched; }

    void StartDemo();
    void StartGame(data::GameMode gameMode);
    void ContinueGame();
    void EndGame(data::FailReason reason);
    /// Replaces the flying bird by PlayerData::SelectedBird, in the same place and direction.
    void SpawnBird();

    void HandleHit(actors::HumanController& target);
    void HandleMiss();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    engine::Task StartSequence();
    engine::Task EndSting(bool won);
    bool TryShowRateAlert() const;
    void CreditWin();
    void HandleConfigReceived();
    void LoadCurrentLevel();

    // The crowd (GameControllerCrowd.cpp).
  public:
    /// The pedestrians of the level or demo in play, for what draws over them.
    std::vector<actors::HumanController*> Crowd() const;

  private:
    std::vector<actors::HumanController*> SpawnPeople();
    int GetTotalPeopleCount() const;
    std::vector<engine::Vec2> GetSpawnPositions(int count) const;
    const engine::ObjectTemplate* LoadTemplate(data::Human type) const;
    actors::HumanController* SpawnWithState(const engine::ObjectTemplate& objectTemplate,
                                            data::HumanState state, engine::Vec2 position);

    static inline GameController* _instance = nullptr;

    data::LocationData _locationData;
    data::ObjectSource _humanTemplates;
    engine::Transform* _humanSpawnRoot;
    data::ObjectSource _birdTemplates;
    engine::Transform* _birdSpawnRoot;

    data::GameMode _gameMode = data::GameMode::Demo;
    int _hits = 0;
    int _comboCount = 0;
    int _reward = 0;
    data::FailReason _failReason = data::FailReason::None;
    float _levelTime = 0.0f;
    actors::BirdController* _bird = nullptr;
    bool _isPaused = false;
    data::LevelData _currentLevel;
    bool _rewardedVideoWatched = false;
    bool _playerLoaded = false;
    int _wonLevelNumber = 0;
    bool _winAwaitingScreen = false;
    int _winCount = 0;
};

}  // namespace brimble::gameplay
