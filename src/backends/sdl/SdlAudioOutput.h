#pragma once

#include <SDL.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"

namespace brimble::engine::sdl {

/// The sound card, through SDL's audio device and our own `Mixer`: one-shots on free channels,
/// each source's own clip on a channel kept for it. A clip that carries only an id is read from
/// the clip folder the build wrote, or made by the game's `SoundBank` when its file is missing,
/// and kept in
/// memory; except the first looping one with a file (the music), which is streamed from its
/// file as it plays (`ClipStream`), so that nothing is read while the game starts. The mix is
/// made in floating point, so sounds that overlap add up without clipping, and goes through a
/// `Limiter` on its way to the card: whatever overlaps, the card never gets more than
/// `kCeiling`. SDL converts the mix to whatever the card takes. Without an audio device it
/// stays silent and says so once.
class SdlAudioOutput : public AudioOutput {
  public:
    static constexpr int kChannels = 24;
    /// Channels kept for sources' own clips, so that many one-shots never cut the music.
    static constexpr int kReservedChannels = 2;
    /// Headroom on the whole mix (about -2 dB), so that a sound over the music is rarely limited.
    static constexpr float kMasterGain = 0.8f;
    /// The highest level sent to the card (about -1 dBFS).
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.15f;
    /// Frames the card asks for at a time (about 23 ms).
    static constexpr int kDeviceFrames = 1024;

    /// No clip folder until `SetClipDir`: every clip is synthesised.
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Opens the audio device; false when there is none (logged once), and then every call is
    /// silent. Needs SDL's audio subsystem, which it starts itself.
    bool Open();
    bool IsOpen() const { return _device != 0; }
    /// Pauses or resumes everything playing (the window was minimised or restored).
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

    void PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                     float pan) override;
    void Play(const AudioSource& source, const AudioClip& clip, bool loop, float volume) override;
    void Stop(const AudioSource& source) override;
    bool IsPlaying(const AudioSource& source) const override;
    void SetVolume(const AudioSource& source, float volume) override;
    void UseSounds(const SoundBank* sounds) override;

    /// Where the clips (`<id>.wav`, see ClipFile) are looked for (the desktop's are those the
    /// build wrote, or those installed with the content); set before they are played.
    void SetClipDir(std::filesystem::path dir) { _clipDir = std::move(dir); }
    const std::filesystem::path& ClipDir() const { return _clipDir; }
    /// The clip `id` with the samples it is played with: from its file in the clip folder, else
    /// synthesised; without samples when no sound has that id. Works without a device.
    AudioClip LoadClip(std::string_view id) const;

    /// From now on the clips that would be synthesised when first played are made by
    /// `MakeClips` instead, a piece at a time: a clip a source's own sound waits for first, the
    /// others in the order of the sounds' ids. Until its clip is made a one-shot is silent, and
    /// a source's own sound waits and starts once it is made.
    void DeferSynthesis();
    /// Makes clips (and starts the sounds waiting for them) a piece at a time: one, then more
    /// while one as dear as the dearest so far still fits in `budgetMs`; false once every clip
    /// is made.
    bool MakeClips(double budgetMs);

    /// Clips held in memory so far (tests see that a clip is loaded once, the music never).
    int LoadedCount() const { return int(_loaded.size()); }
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
    // The clip file of `id`; empty without a clip folder.
    std::filesystem::path FileOf(std::string_view id) const;
    // The mixer's voice for the stream, after the channels.
    static constexpr int kStreamVoice = kChannels;
    struct Loaded {
        AudioClip clip;   // holds the samples the mixer reads
        const void* key;  // the samples of a clip that came with its own; null for one by id
    };
    struct Stream {
        std::string id;
        std::unique_ptr<ClipStream> stream;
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
        int voice;
        std::uint32_t started;  // the mixer's count for the voice when this sound started
        bool own;
    };
    // Holds the device's lock for as long as it lives.
    class Lock {
      public:
        explicit Lock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(_device); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

      private:
        SDL_AudioDeviceID _device;
    };

    // Whether `clip` is still to be made by MakeClips.
    bool Unmade(const AudioClip& clip) const;
    const AudioClip* SamplesFor(const AudioClip& clip);
    ClipStream* StreamFor(const AudioClip& clip);
    // Starts `samples` on a free channel; the source's own sound on the kept ones first.
    void Start(const AudioSource& source, const AudioClip& samples, bool own, bool loop,
               float volume, float pan);
    // The ones below are called with the device locked.
    void Halt(const Playing& p);
    bool StillPlaying(const Playing& p) const;
    void Prune();
    static void SDLCALL Fill(void* self, Uint8* stream, int length);

    std::filesystem::path _clipDir;
    SDL_AudioDeviceID _device = 0;
    bool _paused = false;
    bool _startedAudio = false;
    std::vector<Loaded> _loaded;
    std::vector<Stream> _streams;
    ClipStream* _streaming = nullptr;  // the stream playing (or paused), if any
    std::vector<Playing> _playing;
    bool _deferred = false;
    struct ToMake {
        std::string id;
        std::unique_ptr<SoundMaker> maker;
    };
    // Queues every sound without a file for MakeClips.
    void QueueUnmade();
    const SoundBank* _sounds = nullptr;
    std::deque<ToMake> _toMake;
    std::vector<AudioClip> _made;
    std::vector<Waiting> _waiting;
    // Touched on the audio thread, and on the game thread only under the device's lock.
    Mixer _mixer{kChannels + 1};
    std::optional<Limiter> _limiter;
    std::atomic<float> _mixedPeak{0.0f};
    std::atomic<float> _playedPeak{0.0f};
};

}  // namespace brimble::engine::sdl
