#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace brimble::engine {

/// Plays sounds for its object through `AudioOutput::Instance()`: one-shots that overlap, and
/// one clip of its own that may loop and can be stopped. A disabled or inactive source is
/// silent: it plays nothing new, and switching it off stops what it plays.
class AudioSource : public Component {
  public:
    AudioSource() = default;

    /// Plays `clip` once, over whatever this source already plays; `pan` -1 (left) .. 1 (right).
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f, float pan = 0.0f);
    /// The source's own clip (copied; copies share the samples).
    const std::optional<AudioClip>& Clip() const { return _clip; }
    void SetClip(const AudioClip& clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Starts the own clip from the beginning (nothing without a clip).
    void Play();
    /// Stops the own clip and the one-shots; nothing happens when nothing plays.
    void Stop();
    bool IsPlaying() const;

  protected:
    void OnDisable() override;

  private:
    std::optional<AudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
};

}  // namespace brimble::engine
