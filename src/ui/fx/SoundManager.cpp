/*
 * Turns game events into one-shot clips on the effects source and runs the looping music on a
 * second source. Callers name an event; its method picks a clip and a level, works out a pan when
 * a world position is given, and hands over to PlayEffect, PlayShot or PlaySting, which each read
 * the player's sound switch at that moment. A sting also starts a countdown, which Update turns
 * into a dip and recovery of the music level. ApplyMusicVolume joins that level with the hold
 * flag, so the two never overwrite each other.
 */
#include "ui/fx/SoundManager.h"

#include <algorithm>
#include <cassert>

#include "data/PlayerData.h"
#include "data/Utils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace brimble::ui {

namespace {
// Each effect's level against the others, so that a hit, its coin and its combo blend.
constexpr float kShotVolume = 1.0f;
constexpr float kHitVolume = 0.9f;
constexpr float kCoinVolume = 0.55f;
constexpr float kComboVolume = 0.7f;
constexpr float kPenaltyVolume = 0.6f;
constexpr float kSwatVolume = 1.0f;
constexpr float kStingVolume = 0.9f;
constexpr float kClickVolume = 1.0f;
constexpr float kStarVolume = 0.7f;
constexpr float kTickVolume = 0.35f;
constexpr float kNotReadyVolume = 0.8f;
constexpr float kReloadedVolume = 0.45f;
constexpr float kSplatVolume = 0.7f;
constexpr float kWhooshVolume = 0.6f;
constexpr float kSwoopVolume = 0.45f;
constexpr float kZombieVolume = 0.8f;
constexpr float kWarningVolume = 0.5f;
}  // namespace

// Both sources are kept as plain pointers and are not deleted here, so they must outlive this
// component.
SoundManager::SoundManager(engine::AudioSource* fxAudioSource, std::vector<engine::AudioClip> shots,
                           engine::AudioSource* musicAudioSource, engine::AudioClip mainTheme,
                           Effects effects, engine::AudioClip menuTheme)
    : _fxAudioSource(fxAudioSource),
      _shots(std::move(shots)),
      _musicAudioSource(musicAudioSource),
      _mainTheme(std::move(mainTheme)),
      _effects(std::move(effects)),
      _menuTheme(std::move(menuTheme)) {
    // PlayShot and PlayComboFx index their lists without an empty check, so both need a clip. The
    // list of stars may be empty, as PlayStarFx checks for that.
    assert(_fxAudioSource && _musicAudioSource && !_shots.empty() && !_effects.combos.empty());
}

void SoundManager::Awake() {
    // The latest manager to wake takes over Instance(). An older one destroyed afterwards leaves
    // it alone, because OnDestroy compares before clearing.
    _instance = this;
}

void SoundManager::OnDestroy() {
    // Only at shutdown (or between tests): never leave a dangling singleton behind.
    if (_instance == this) _instance = nullptr;
}

// Measures the offset from the camera in half screen widths. With a half width of 400, a sound 200
// to the right gives 0.5 and a pan of 0.35; one 900 to the right is clamped to 1 and pans 0.7.
// Without a camera or a width the sound stays in the middle, which also avoids a division by zero.
float SoundManager::PanAt(engine::Vec3 at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return 0.0f;
    const float half = data::Utils::GetScreenWidth() / 2.0f;
    if (half <= 0.0f) return 0.0f;
    const float x = (at.x - camera->GetTransform().Position().x) / half;
    return std::clamp(x, -1.0f, 1.0f) * PanWidth;
}

void SoundManager::PlayEffect(const engine::AudioClip& clip, float volume, float pan) {
    if (!data::PlayerData::SoundEnabled()) return;
    _fxAudioSource->PlayOneShot(clip, volume, pan);
}

void SoundManager::PlayShotFx() {
    PlayShot(0.0f);
}

void SoundManager::PlayShotFx(engine::Vec3 at) {
    PlayShot(PanAt(at));
}

void SoundManager::PlayShot(float pan) {
    if (!data::PlayerData::SoundEnabled()) return;
    // The index is used unchecked, so this relies on Range leaving out its upper bound.
    const int index = engine::Random::Range(0, int(_shots.size()));
    _fxAudioSource->PlayOneShot(_shots[std::size_t(index)], kShotVolume, pan);
}

void SoundManager::PlayHitFx(engine::Vec3 at) {
    PlayEffect(_effects.hit, kHitVolume, PanAt(at));
}

void SoundManager::PlayCoinFx(engine::Vec3 at) {
    PlayEffect(_effects.coin, kCoinVolume, PanAt(at));
}

void SoundManager::PlayCoinFx() {
    PlayEffect(_effects.coin, kCoinVolume, 0.0f);
}

void SoundManager::PlayComboFx(engine::Vec3 at, int comboLevel) {
    const auto last = int(_effects.combos.size()) - 1;
    // With four chimes, level 6 plays the one at index 3 and a negative level the one at index 0.
    const auto index = std::size_t(std::clamp(comboLevel, 0, last));
    PlayEffect(_effects.combos[index], kComboVolume, PanAt(at));
}

void SoundManager::PlayPenaltyFx(engine::Vec3 at) {
    PlayEffect(_effects.penalty, kPenaltyVolume, PanAt(at));
}

void SoundManager::PlaySwatFx(engine::Vec3 at) {
    PlayEffect(_effects.swatHit, kSwatVolume, PanAt(at));
}

void SoundManager::PlayWinFx() {
    PlaySting(_effects.winSting);
}

void SoundManager::PlayLoseFx() {
    PlaySting(_effects.loseSting);
}

// With sound off this returns before the countdown is set, so the music does not dip for a sting
// nobody hears.
void SoundManager::PlaySting(const engine::AudioClip& clip) {
    if (!data::PlayerData::SoundEnabled()) return;
    _fxAudioSource->PlayOneShot(clip, kStingVolume);
    // Set, not added to: a second sting during the first starts the full time again.
    _duckLeft = DuckSeconds;
}

void SoundManager::PlayClickFx() {
    PlayEffect(_effects.click, kClickVolume, 0.0f);
}

void SoundManager::PlayStarFx(int index) {
    // Without this check `last` would be -1, and std::clamp must not be given an upper bound below
    // its lower one.
    if (_effects.stars.empty()) return;
    const auto last = int(_effects.stars.size()) - 1;
    PlayEffect(_effects.stars[std::size_t(std::clamp(index, 0, last))], kStarVolume, 0.0f);
}

void SoundManager::PlayTickFx() {
    PlayEffect(_effects.tick, kTickVolume, 0.0f);
}

void SoundManager::PlayNotReadyFx() {
    PlayEffect(_effects.notReady, kNotReadyVolume, 0.0f);
}

void SoundManager::PlayReloadedFx() {
    PlayEffect(_effects.reloaded, kReloadedVolume, 0.0f);
}

void SoundManager::PlaySplatFx(engine::Vec3 at) {
    PlayEffect(_effects.splat, kSplatVolume, PanAt(at));
}

void SoundManager::PlayWhooshFx() {
    PlayEffect(_effects.whoosh, kWhooshVolume, 0.0f);
}

void SoundManager::PlaySwoopFx() {
    PlayEffect(_effects.swoop, kSwoopVolume, 0.0f);
}

void SoundManager::PlayZombieFx(engine::Vec3 at) {
    PlayEffect(_effects.zombie, kZombieVolume, PanAt(at));
}

void SoundManager::PlayWarningFx() {
    PlayEffect(_effects.warning, kWarningVolume, 0.0f);
}

// Moves the music level towards its target in a straight line over time. The target is chosen
// before the countdown is lowered, so the frame in which the time runs out still counts as ducked.
void SoundManager::Update() {
    const float dt = engine::Time::DeltaTime();
    const float target = _duckLeft > 0.0f ? DuckedMusic : 1.0f;
    _duckLeft = std::max(0.0f, _duckLeft - dt);
    // The exact comparison works because the steps below are cut off at the target itself, so the
    // level lands on it and the volume is then left alone.
    if (_musicLevel == target) return;
    // The full way is 0.7, so falling goes at 0.7 / 0.08 = 8.75 a second and rising at about 1.17.
    // A 0.02 s frame lowers the level by 0.175, which takes four frames from 1 to 0.3.
    const float rate =
        (1.0f - DuckedMusic) / (target < _musicLevel ? DuckFallSeconds : DuckRiseSeconds);
    _musicLevel = target < _musicLevel ? std::max(target, _musicLevel - rate * dt)
                                       : std::min(target, _musicLevel + rate * dt);
    ApplyMusicVolume();
}

void SoundManager::ApplyMusicVolume() {
    // A hold wins over the dip, but Update keeps moving the level meanwhile, so letting go returns
    // to the level of that moment. Fully ducked, the volume is 0.3 * 0.3 = 0.09.
    _musicAudioSource->SetVolume(_musicHeld ? 0.0f : MusicVolume * _musicLevel);
}

void SoundManager::PlayMusic() {
    if (!data::PlayerData::MusicEnabled()) return;
    _musicAudioSource->SetClip(_theme == Theme::Menu ? _menuTheme : _mainTheme);
    _musicAudioSource->SetLoop(true);
    // Set before Play, so music started during a hold or a sting does not begin at the wrong
    // volume.
    ApplyMusicVolume();
    _musicAudioSource->Play();
}

void SoundManager::UseTheme(Theme theme) {
    // Asking again for the current theme must not restart it from the beginning.
    if (theme == _theme) return;
    _theme = theme;
    // If nothing is playing, the choice is just remembered for the next PlayMusic.
    if (_musicAudioSource->IsPlaying()) PlayMusic();
}

void SoundManager::HoldMusic(bool held) {
    _musicHeld = held;
    ApplyMusicVolume();
}

void SoundManager::StopMusic() {
    _musicAudioSource->Stop();
}

// The countdown and the hold flag are left as they are, so a dip under way still runs its course
// in Update.
void SoundManager::StopAllSounds() {
    _fxAudioSource->Stop();
    _musicAudioSource->Stop();
}

}  // namespace brimble::ui
