#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace brimble::platform {
class AudioSource;
}

namespace brimble::ui {

/// The game's audio: a random drop sound per projectile and the looping main theme, each only
/// while the player's sound or music switch is on.
class SoundManager : public platform::Component {
  public:
    /// `fxAudioSource` plays the drop sounds (`shots`, at least one); `musicAudioSource` the
    /// music (`mainTheme`).
    SoundManager(platform::AudioSource* fxAudioSource, std::vector<platform::AudioClip> shots,
                 platform::AudioSource* musicAudioSource, platform::AudioClip mainTheme);

    static SoundManager* Instance() { return _instance; }

    void PlayShotFx();
    void PlayMusic();
    void StopMusic();
    void StopAllSounds();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline SoundManager* _instance = nullptr;
    platform::AudioSource* _fxAudioSource;
    std::vector<platform::AudioClip> _shots;
    platform::AudioSource* _musicAudioSource;
    platform::AudioClip _mainTheme;
};

}  // namespace brimble::ui
