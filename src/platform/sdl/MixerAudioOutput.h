#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace brimble::platform::sdl {

/// The sound card, through SDL2_mixer: one-shots on free channels, each source's own clip (the
/// music, looping) on a channel kept for it. Clips are converted once to the device's format;
/// a clip that carries only an id is made by SoundSynth. Without an audio device it stays
/// silent and says so once.
class MixerAudioOutput : public AudioOutput {
  public:
    static constexpr int kChannels = 24;
    /// Channels kept for sources' own clips, so that many one-shots never cut the music.
    static constexpr int kReservedChannels = 2;

    MixerAudioOutput() = default;
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    /// Opens the audio device; false when there is none (logged once), and then every call is
    /// silent. Needs SDL's audio subsystem, which it starts itself.
    bool Open();
    bool IsOpen() const { return _open; }
    /// Pauses or resumes everything playing (the window was minimised or restored).
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void Play(const AudioSource& source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void SetVolume(const AudioSource& source, float volume) override;

    /// Clips converted so far (tests see that a clip is converted once).
    int ConvertedCount() const { return int(_chunks.size()); }

  private:
    struct Converted {
        AudioClip clip;  // keeps the samples (and so the key) alive
        const void* key;
        std::vector<Uint8> buffer;
        Mix_Chunk* chunk;
    };
    struct Playing {
        const AudioSource* source;
        int channel;
        Mix_Chunk* chunk;
        bool own;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int Start(Mix_Chunk* chunk, bool own, bool loop, float volume);
    bool StillPlaying(const Playing& p) const;
    void Prune();

    bool _open = false;
    bool _paused = false;
    bool _startedAudio = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _deviceChannels = 0;
    std::vector<std::unique_ptr<Converted>> _chunks;
    std::vector<Playing> _playing;
};

}  // namespace brimble::platform::sdl
