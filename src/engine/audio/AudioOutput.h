#pragma once

namespace brimble::engine {

class AudioClip;
class AudioSource;
class SoundBank;

/// Where audio sources send their sound: the window's mixer, or the headless recorder. One for
/// the process; the launch installs it with `SetInstance` before the scene is built.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    /// The installed output; throws `ServiceNotInstalledError` when there is none.
    static AudioOutput& Instance();
    /// The installed output, or null: for stopping, which has nothing to stop without one.
    static AudioOutput* Installed();
    /// Installs `output` (not owned; it must outlive its use). Null uninstalls it; `Instance` then
    /// throws `ServiceNotInstalledError`.
    static void SetInstance(AudioOutput* output);

    /// Plays `clip` once for `source`, over whatever else plays; `volume` 0..1, `pan` -1 (left)
    /// .. 0 (centre) .. 1 (right).
    virtual void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                             float pan) = 0;
    /// Starts `clip` from its beginning as the source's own sound, replacing the previous one.
    virtual void Play(const AudioSource& source, const AudioClip& clip, bool loop,
                      float volume) = 0;
    /// Stops everything `source` plays (its own sound and its one-shots).
    virtual void Stop(const AudioSource& source) = 0;
    /// The source's own sound is playing (a looping one until stopped).
    virtual bool IsPlaying(const AudioSource& source) const = 0;
    /// The source's volume changed while it may be playing.
    virtual void SetVolume(const AudioSource& /*source*/, float /*volume*/) {}
    /// The game's sounds (not owned; null for none): what a clip that carries only an id is
    /// loaded or made from. An output that plays nothing may ignore them.
    virtual void UseSounds(const SoundBank* /*sounds*/) {}
};

}  // namespace brimble::engine
