#include "gameplay/GameController.h"

#include <cassert>
#include <string>

#include "actors/BirdController.h"
#include "data/ConfigProvider.h"
#include "data/PlayerData.h"
#include "data/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Device.h"
#include "services/analytics/AnalyticsUtil.h"
#include "ui/UIManager.h"
#include "ui/fx/SoundManager.h"

namespace brimble::gameplay {

using data::ConfigProvider;
using data::FailReason;
using data::GameMode;
using data::GameScreen;
using data::PlayerData;
using services::AnalyticsUtil;

namespace {
constexpr int kFrameRate = 60;
constexpr double kStartDelay = 2.0;
constexpr float kEndScreenDelay = 1.0f;
constexpr const char* kGameLocale = "English";

AnalyticsUtil::FailReason AnalyticsReason(FailReason reason) {
    return reason == FailReason::HitSwat ? AnalyticsUtil::FailReason::death
                                         : AnalyticsUtil::FailReason::out_of_splots;
}
}  // namespace

GameController::GameController(Wiring wiring)
    : _locationData(wiring.locationData),
      _humanTemplates(std::move(wiring.humanTemplates)),
      _humanSpawnRoot(wiring.humanSpawnRoot),
      _birdTemplates(std::move(wiring.birdTemplates)),
      _birdSpawnRoot(wiring.birdSpawnRoot) {
    assert(_humanSpawnRoot && _birdSpawnRoot);
}

void GameController::Awake() {
    _instance = this;
}

void GameController::Start() {
    GetEngine().SetTargetFrameRate(kFrameRate);
    GetEngine().SetScreenNeverSleeps(true);
    ConfigProvider::ConfigReceived().Add([this] { HandleConfigReceived(); }, this);
    ConfigProvider::Initialize();
    PlayerData::Load();
    _playerLoaded = true;
    ui::SoundManager::Instance()->PlayMusic();
    if (!PlayerData::IsSaved())
        AnalyticsUtil::FirstStart(engine::Device::Instance().Language(), kGameLocale);

    // A replay level read from the store is always replaced here.
    if (PlayerData::MaxLevelNumber() > ConfigProvider::MaxLevelNumber) {
        PlayerData::SetReplayLevelNumber(engine::Random::Range(ConfigProvider::MinReplayLevelNumber,
                                                               ConfigProvider::MaxLevelNumber));
    } else {
        PlayerData::SetReplayLevelNumber(std::nullopt);
        AnalyticsUtil::GameStart(PlayerData::LevelNumber());
    }

    StartDemo();
    _bird->ResetPosition();
    ui::UIManager::Instance()->Show(GameScreen::Lobby);
}

void GameController::Update() {
    _levelTime += engine::Time::DeltaTime();
}

// Before start-up has loaded the player there is nothing to save, and saving the unloaded
// values would overwrite the stored progress (a scene closed before its first frame).
void GameController::OnApplicationPause(bool paused) {
    if (paused && _playerLoaded) PlayerData::Save();
}

void GameController::OnDestroy() {
    if (_playerLoaded) PlayerData::Save();
    ConfigProvider::ConfigReceived().RemoveAll(this);
    if (_instance == this) _instance = nullptr;
}

void GameController::LoadCurrentLevel() {
    const int number = PlayerData::LevelNumber();
    if (auto level = ConfigProvider::LoadLevel(number)) {
        _currentLevel = std::move(*level);
        return;
    }
    // Levels stay within 1..MaxLevelNumber, so this is a content hole: play level 1 rather
    // than a level without a crowd or a goal.
    engine::Log::Warning("Level " + std::to_string(number) +
                         " has no record; playing level 1 instead");
    _currentLevel =
        ConfigProvider::LoadLevel(ConfigProvider::DefaultLevelNumber).value_or(data::LevelData{});
}

void GameController::StartDemo() {
    _gameMode = GameMode::Demo;
    LoadCurrentLevel();
    SpawnPeople();
    SpawnBird();
}

void GameController::StartGame(data::GameMode gameMode) {
    _winAwaitingScreen = false;
    _levelTime = 0.0f;
    _gameMode = gameMode;
    _isPaused = true;
    LoadCurrentLevel();
    AnalyticsUtil::LevelStarted(PlayerData::LevelNumber());
    StartTask(StartSequence());
}

engine::Task GameController::StartSequence() {
    ui::UIManager::Instance()->Show(GameScreen::Goal);
    SpawnPeople();
    co_await engine::WaitSeconds(kStartDelay);

    _rewardedVideoWatched = false;
    _hits = 0;
    _comboCount = 0;
    _reward = 0;
    _failReason = FailReason::None;
    if (_gameMode == GameMode::Count) _bird->Reload(false);
    _bird->Enable(true);
    _isPaused = false;
    ui::UIManager::Instance()->Show(GameScreen::Game);
}

void GameController::ContinueGame() {
    _bird->Enable(true);
    // After a SWAT hit the bird keeps what it had, unless that is nothing (the SWAT was hit by
    // the last projectile, or a new bird was picked in the shop): a continued level must be
    // able to go on.
    if (_failReason == FailReason::OutOfAmmo || _bird->BombCount() <= 0) _bird->Reload(false);
    _isPaused = false;
    _failReason = FailReason::None;
    ui::UIManager::Instance()->Show(GameScreen::Game);
}

void GameController::EndGame(data::FailReason reason) {
    _bird->Enable(false);
    _isPaused = true;
    _failReason = reason;
    GameScreen next;
    if (reason != FailReason::None) {
        AnalyticsUtil::LevelFailed(PlayerData::LevelNumber(), _levelTime, AnalyticsReason(reason));
        next = GameScreen::Lose;
    } else {
        AnalyticsUtil::LevelCompleted(PlayerData::LevelNumber(), _levelTime);
        next = TryShowRateAlert() ? GameScreen::Rate : GameScreen::Win;
        CreditWin();
    }
    ui::UIManager::Instance()->ShowWithDelay(next, kEndScreenDelay);
    StartTask(EndSting(reason == FailReason::None));
}

engine::Task GameController::EndSting(bool won) {
    // With the end screen, not with the last hit, whose own sounds are still ringing.
    co_await engine::WaitSeconds(kEndScreenDelay);
    _winAwaitingScreen = false;
    if (won)
        ui::SoundManager::Instance()->PlayWinFx();
    else
        ui::SoundManager::Instance()->PlayLoseFx();
}

bool GameController::TryShowRateAlert() const {
    if (PlayerData::RateUsResult() == data::RateUsResult::Rated) return false;
    if (PlayerData::ReplayLevelNumber().has_value()) return false;
    const int won = PlayerData::MaxLevelNumber();
    if (won < 2) return false;
    return won % ConfigProvider::RateUsLevelInterval == ConfigProvider::RateUsLevel;
}

// Credited and saved the moment the level is won, not when the win screen comes: the second
// before it and the rate prompt come first, and a game closed or killed then keeps the win.
// The win screen only shows it, however often it is shown.
void GameController::CreditWin() {
    _wonLevelNumber = PlayerData::LevelNumber();
    _winAwaitingScreen = true;
    const bool isReplay = PlayerData::ReplayLevelNumber().has_value() ||
                          _wonLevelNumber == ConfigProvider::MaxLevelNumber;
    PlayerData::SetCoins(data::Utils::SaturatingAdd(PlayerData::Coins(), _reward));
    PlayerData::IncreaseLevel();
    if (isReplay) {
        // Never the level just won again.
        int replay;
        do {
            replay = engine::Random::Range(ConfigProvider::MinReplayLevelNumber,
                                           ConfigProvider::MaxLevelNumber + 1);
        } while (replay == _wonLevelNumber);
        PlayerData::SetReplayLevelNumber(replay);
    }
    _winCount = data::Utils::SaturatingAdd(_winCount, 1);
    PlayerData::Save();
}

int GameController::ShownLevelNumber() const {
    return _winAwaitingScreen ? _wonLevelNumber : PlayerData::LevelNumber();
}

void GameController::SpawnBird() {
    int direction = 1;
    if (auto* old = _birdSpawnRoot->Object().GetComponentInChildren<actors::BirdController>(true)) {
        direction = old->Direction();
        // At once, not at the end of the frame: a second selection in the same frame must not
        // find this bird again, and the old bird must not fly one more step.
        GetEngine().DestroyImmediate(old->Object());
    }
    _bird = nullptr;
    const engine::ObjectTemplate* birdTemplate =
        _birdTemplates.GetObject(data::ToString(PlayerData::SelectedBird()));
    assert(birdTemplate != nullptr && "every Bird has a template");
    engine::SceneObject& created = GetEngine().Instantiate(*birdTemplate, _birdSpawnRoot);
    _bird = created.GetComponent<actors::BirdController>();
    assert(_bird != nullptr);
    _bird->SetDirection(direction);
}

void GameController::HandleConfigReceived() {
    if (PlayerData::Coins() == -1) PlayerData::SetCoins(ConfigProvider::InitialFreeCoins());
}

}  // namespace brimble::gameplay
