#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/SoundSynth.h"

namespace brimble::platform::sdl {

/// The sound card, through SDL2_mixer: one-shots on free channels, each source's own clip on a
/// channel kept for it. A clip that carries only an id is read from the clip folder the build
/// wrote, or made by SoundSynth when its file is missing, and converted once to the device's
/// format; except the first looping one with a file (the music), which SDL_mixer streams from
/// its file as it plays, so that nothing is read or converted while the game starts. The mix is
/// made in floating point, so sounds that overlap add up without clipping, and goes through a
/// `Limiter` on its way to the card: whatever overlaps, the card never gets more than
/// `kCeiling`. Without an audio device it stays silent and says so once.
class MixerAudioOutput : public AudioOutput {
  public:
    static constexpr int kChannels = 24;
    /// Channels kept for sources' own clips, so that many one-shots never cut the music.
    static constexpr int kReservedChannels = 2;
    /// Headroom on the whole mix (about -2 dB), so that a sound over the music is rarely limited.
    static constexpr float kMasterGain = 0.8f;
    /// The highest level sent to the card (about -1 dBFS).
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.15f;

    /// Clips are looked for in `DefaultClipDir()`.
    MixerAudioOutput();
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

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                     float pan) override;
    void Play(const AudioSource& source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void SetVolume(const AudioSource& source, float volume) override;

    /// The clips the build wrote, or those installed with the content (AppPaths::ClipDir).
    static std::filesystem::path DefaultClipDir();
    /// Where the clips (`<id>.wav`, see ClipFile) are looked for; set before they are played.
    void SetClipDir(std::filesystem::path dir) { _clipDir = std::move(dir); }
    const std::filesystem::path& ClipDir() const { return _clipDir; }
    /// The clip `id` with the samples it is played with: from its file in the clip folder, else
    /// synthesised; without samples when no sound has that id. Works without a device.
    AudioClip LoadClip(std::string_view id) const;

    /// From now on the clips that would be synthesised when first played are made by
    /// `MakeClips` instead, a piece at a time, in `SoundSynth::Ids` order. Until its clip is
    /// made a one-shot is silent, and a source's own sound waits and starts once it is made.
    void DeferSynthesis();
    /// Makes clips (and starts the sounds waiting for them) for about `budgetMs` at most, past
    /// one piece; false once every clip is made.
    bool MakeClips(double budgetMs);

    /// Clips converted so far (tests see that a clip is converted once).
    int ConvertedCount() const { return int(_chunks.size()); }
    /// The id of the clip streamed from its file right now; empty when none is.
    std::string StreamedId() const;

    /// The loudest moment since the device opened, as full-scale fractions: what the sounds
    /// added up to, and what the card got after the limiter.
    struct Peaks {
        float mixed = 0.0f;
        float played = 0.0f;
    };
    Peaks PeaksSoFar() const { return {_mixedPeak.load(), _playedPeak.load()}; }

  private:
    struct Converted {
        AudioClip clip;  // keeps the samples (and so the key) alive
        const void* key;
        std::vector<Uint8> buffer;
        Mix_Chunk* chunk;
    };
    struct Stream {
        std::string id;
        Mix_Music* music;
    };
    // A source's own sound asked for before its clip was made.
    struct Waiting {
        const AudioSource* source;
        AudioClip clip;
        bool loop;
        float volume;
    };
    struct Playing {
        const AudioSource* source;
        int channel;       // -1 for the stream
        Mix_Chunk* chunk;  // null for the stream
        bool own;
    };
    // Whether `clip` is still to be made by MakeClips.
    bool Unmade(const AudioClip& clip) const;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    Mix_Music* StreamFor(const AudioClip& clip);
    void Halt(const Playing& p);
    int Start(Mix_Chunk* chunk, bool own, bool loop, float volume, float pan);
    static void SDLCALL PostMix(void* self, Uint8* stream, int length);
    bool StillPlaying(const Playing& p) const;
    void Prune();

    std::filesystem::path _clipDir;
    bool _open = false;
    bool _paused = false;
    bool _startedAudio = false;
    int _frequency = 0;
    Uint16 _format = 0;
    int _deviceChannels = 0;
    std::vector<std::unique_ptr<Converted>> _chunks;
    std::vector<Stream> _streams;
    Mix_Music* _streaming = nullptr;  // the stream playing (or paused), if any
    std::vector<Playing> _playing;
    bool _deferred = false;
    std::deque<SoundSynth::Maker> _toMake;
    std::vector<AudioClip> _made;
    std::vector<Waiting> _waiting;
    // Made for the device's format when it opens; touched only on the audio thread then.
    std::optional<Limiter> _limiter;
    std::atomic<float> _mixedPeak{0.0f};
    std::atomic<float> _playedPeak{0.0f};
};

}  // namespace brimble::platform::sdl
