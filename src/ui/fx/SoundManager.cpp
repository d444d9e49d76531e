#include "ui/fx/SoundManager.h"

#include <cassert>

#include "data/PlayerData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace brimble::ui {

SoundManager::SoundManager(platform::AudioSource* fxAudioSource,
                           std::vector<platform::AudioClip> shots,
                           platform::AudioSource* musicAudioSource, platform::AudioClip mainTheme)
    : _fxAudioSource(fxAudioSource),
      _shots(std::move(shots)),
      _musicAudioSource(musicAudioSource),
      _mainTheme(std::move(mainTheme)) {
    assert(_fxAudioSource && _musicAudioSource && !_shots.empty());
}

void SoundManager::Awake() {
    _instance = this;
}

void SoundManager::OnDestroy() {
    // Only at shutdown (or between tests): never leave a dangling singleton behind.
    if (_instance == this) _instance = nullptr;
}

void SoundManager::PlayShotFx() {
    if (!data::PlayerData::SoundEnabled()) return;
    const int index = platform::Random::Range(0, int(_shots.size()));
    _fxAudioSource->PlayOneShot(_shots[std::size_t(index)]);
}

void SoundManager::PlayMusic() {
    if (!data::PlayerData::MusicEnabled()) return;
    _musicAudioSource->SetClip(_mainTheme);
    _musicAudioSource->SetLoop(true);
    _musicAudioSource->Play();
}

void SoundManager::StopMusic() {
    _musicAudioSource->Stop();
}

void SoundManager::StopAllSounds() {
    _fxAudioSource->Stop();
    _musicAudioSource->Stop();
}

}  // namespace brimble::ui
