/*
 * Plays clips through SDL_mixer and remembers which source started which sound. Play and
 * PlayOneShot get a converted chunk from ChunkFor, which loads or synthesises the samples on first
 * use, then Start picks a channel; one looping clip at a time may be streamed as music instead.
 * With synthesis deferred, Play parks requests in a waiting list and MakeClips starts them once
 * their clip is made. Sounds end without notice, so the list of playing sounds is checked against
 * the mixer whenever it is used. The finished mix passes through PostMix on the audio thread,
 * which shares its peaks through atomics.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/audio/ClipFile.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

namespace brimble::platform::sdl {

namespace {

// Whether this machine may have a sound card at all. Without one SDL's ALSA backend fills the
// terminal with errors before giving up, so we stay silent at once. An explicit
// SDL_AUDIODRIVER always gets its try.
bool MayHaveAudio() {
#if defined(__linux__)
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    // With an error code, a missing folder or socket reads as absent instead of throwing.
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().starts_with("pcm")) return true;
    return false;
#else
    return true;
#endif
}

// Scales 0..1 to SDL_mixer's 0..128, rounded to the nearest step and clamped: 0.8 gives 102.
int MixVolume(float volume) {
    return std::clamp(int(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
}

// A balance rather than a pan law: the middle keeps both sides at full strength, so a sound
// in the centre is as loud as before; towards one side the other side fades.
void SetPan(int channel, float pan) {
    // A pan of 0.5 gives 128 on the left and 255 on the right; -1 gives 255 and 0.
    const auto side = [](float v) { return Uint8(std::clamp(int(v * 255.0f + 0.5f), 0, 255)); };
    // 255 on both sides takes the effect off the channel altogether.
    Mix_SetPanning(channel, side(1.0f - std::max(0.0f, pan)), side(1.0f + std::min(0.0f, pan)));
}

float PeakOf(const float* samples, std::size_t count) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

void RaiseTo(std::atomic<float>& peak, float value) {
    float seen = peak.load();
    // A failed exchange reloads `seen`, so the loop ends as soon as the stored peak is at least
    // `value`; a peak is never lowered.
    while (value > seen && !peak.compare_exchange_weak(seen, value)) {
    }
}
}  // namespace

MixerAudioOutput::MixerAudioOutput() : _clipDir(DefaultClipDir()) {}

std::filesystem::path MixerAudioOutput::DefaultClipDir() {
    return AppPaths::ClipDir();
}

// Looks for samples in order of cost: clips already made by MakeClips, then the file, then
// synthesis on the spot. An unknown id comes back as a clip without samples, which ChunkFor treats
// as silence.
AudioClip MixerAudioOutput::LoadClip(std::string_view id) const {
    // Only the game's own ids name files: an id is never a path.
    if (!SoundSynth::Knows(id)) return AudioClip(std::string(id));
    for (const AudioClip& made : _made)
        if (made.Id() == id) return made;
    const std::filesystem::path file = _clipDir / (std::string(id) + ".wav");
    if (auto samples = ClipFile::Read(file)) return AudioClip(std::string(id), std::move(*samples));
    std::error_code ec;
    // A file that is there but could not be read as a clip is worth a log line; a missing one is
    // normal.
    if (std::filesystem::exists(file, ec))
        Log::Info("sound: " + file.string() + " is not one of the game's clips; synthesising it");
    return SoundSynth::Make(id);
}

// Queues the ids that have no file in the clip folder at this moment, so the folder has to be set
// before. A second call changes nothing, which keeps ids from being queued twice.
void MixerAudioOutput::DeferSynthesis() {
    if (_deferred) return;
    _deferred = true;
    for (std::string_view id : SoundSynth::Ids()) {
        std::error_code ec;
        if (!std::filesystem::exists(_clipDir / (std::string(id) + ".wav"), ec))
            _toMake.emplace_back(id);
    }
}

bool MixerAudioOutput::MakeClips(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double msPerTick = 1000.0 / double(SDL_GetPerformanceFrequency());
    while (!_toMake.empty()) {
        // One step per turn, with the clock read afterwards: even a budget of 0 moves the work on
        // by one piece.
        if (_toMake.front().Step()) {
            _made.push_back(_toMake.front().Take());
            // The clip must be in _made and out of the queue before Play runs, or Unmade would
            // send the sound back to waiting.
            _toMake.pop_front();
            const std::string& id = _made.back().Id();
            // Moved out of _waiting first, because Play erases from that list and would otherwise
            // invalidate the loop and the clip it was handed.
            std::vector<Waiting> ready;
            std::erase_if(_waiting, [&](Waiting& w) {
                if (w.clip.Id() != id) return false;
                ready.push_back(std::move(w));
                return true;
            });
            for (const Waiting& w : ready) Play(*w.source, w.clip, w.loop, w.volume);
        }
        if (double(SDL_GetPerformanceCounter() - start) * msPerTick >= budgetMs) break;
    }
    return !_toMake.empty();
}

// True just for an id still in the queue. Clips with their own samples, or with a file when the
// queue was filled, need no waiting.
bool MixerAudioOutput::Unmade(const AudioClip& clip) const {
    if (!_deferred || clip.HasSamples()) return false;
    return std::any_of(_toMake.begin(), _toMake.end(),
                       [&](const SoundSynth::Maker& m) { return m.Id() == clip.Id(); });
}

void SDLCALL MixerAudioOutput::PostMix(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<MixerAudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // The length is in bytes and covers all channels: 1024 stereo float frames are 8192 bytes, so
    // 2048 samples. Open installs this callback for the float format alone, which makes the cast
    // valid.
    const std::size_t count = std::size_t(length) / sizeof(float);
    RaiseTo(output._mixedPeak, PeakOf(samples, count));
    output._limiter->Process({samples, count});
    RaiseTo(output._playedPeak, PeakOf(samples, count));
}

MixerAudioOutput::~MixerAudioOutput() {
    if (_open) {
        // The callback goes first as it uses this object, then playback stops, and then the chunks
        // and music it was reading can be freed. The sample buffers outlive this body, since
        // _chunks still owns them.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& c : _chunks) Mix_FreeChunk(c->chunk);
        for (auto& s : _streams) Mix_FreeMusic(s.music);
        Mix_CloseAudio();
    }
    // Kept apart from _open, because the subsystem may have started even though opening the device
    // failed.
    if (_startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioOutput::Open() {
    if (_open) return true;
    if (!MayHaveAudio()) {
        Log::Info("sound: no audio device; playing silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    _startedAudio = true;
    // Mixed in floats: SDL adds float channels without clipping them, so the limiter sees
    // the true sum and SDL converts its output to whatever the card takes.
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_F32SYS, 2, 1024) != 0) {
        Log::Info(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
        return false;
    }
    // The device may differ from what was asked for; ChunkFor converts to the values read here.
    Mix_QuerySpec(&_frequency, &_format, &_deviceChannels);
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kReservedChannels);
    if (_format == AUDIO_F32SYS) {
        // The limiter must exist before the callback is installed, as PostMix uses it without a
        // check.
        _limiter.emplace(_frequency, _deviceChannels, kMasterGain, kCeiling, kReleaseSeconds);
        Mix_SetPostMix(&MixerAudioOutput::PostMix, this);
    } else {
        Log::Info("sound: the mixer is not in floating point; playing without the limiter");
    }
    _open = true;
    return true;
}

void MixerAudioOutput::SetPaused(bool paused) {
    // Remembered even without a device; Play reads it to pause a stream that starts meanwhile.
    _paused = paused;
    if (!_open) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

// Returns the cached chunk or converts the clip once. Clips with their own samples are matched by
// the address of those samples, the others by id with a null key, so the two kinds cannot be
// confused. Null means nothing to play: still unmade, no samples, or a failed conversion.
Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClip& clip) {
    const bool own = clip.HasSamples();
    const void* key = own ? static_cast<const void*>(&clip.Samples()) : nullptr;
    for (auto& c : _chunks)
        if (own ? c->key == key : (c->key == nullptr && c->clip.Id() == clip.Id())) return c->chunk;
    if (Unmade(clip)) return nullptr;
    AudioClip source = own ? clip : LoadClip(clip.Id());
    if (!source.HasSamples()) return nullptr;
    const auto& samples = source.Samples();
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, _format,
                          Uint8(_deviceChannels), _frequency) < 0)
        return nullptr;
    auto converted = std::make_unique<Converted>();
    converted->clip = own ? clip : AudioClip(clip.Id());
    converted->key = key;
    cvt.len = int(samples.size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer needs room for the growth. At an equal rate, 1000 mono
    // 16-bit samples are 2000 bytes and become 8000 as stereo floats.
    converted->buffer.resize(std::size_t(cvt.len) * std::size_t(std::max(1, cvt.len_mult)));
    std::memcpy(converted->buffer.data(), samples.data(), std::size_t(cvt.len));
    cvt.buf = converted->buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const Uint32 bytes = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
    // The chunk points into the buffer without copying it, so the buffer must live, unresized, as
    // long as the chunk.
    converted->chunk = Mix_QuickLoad_RAW(converted->buffer.data(), bytes);
    if (!converted->chunk) return nullptr;
    Mix_Chunk* chunk = converted->chunk;
    _chunks.push_back(std::move(converted));
    return chunk;
}

// Opens a clip file as music, once per id, and keeps it until the destructor. Null sends Play on
// to an ordinary chunk.
Mix_Music* MixerAudioOutput::StreamFor(const AudioClip& clip) {
    if (clip.HasSamples() || !SoundSynth::Knows(clip.Id())) return nullptr;
    for (const Stream& s : _streams)
        if (s.id == clip.Id()) return s.music;
    const std::filesystem::path file = _clipDir / (clip.Id() + ".wav");
    if (!ClipFile::IsClip(file)) return nullptr;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) return nullptr;
    _streams.push_back({clip.Id(), music});
    return music;
}

std::string MixerAudioOutput::StreamedId() const {
    if (!_streaming || !Mix_PlayingMusic()) return {};
    for (const Stream& s : _streams)
        if (s.music == _streaming) return s.id;
    return {};
}

// Paused sounds still count as playing. Comparing the chunk as well tells whether the channel has
// since been given to another sound.
bool MixerAudioOutput::StillPlaying(const Playing& p) const {
    if (!p.chunk) return _streaming != nullptr && Mix_PlayingMusic() != 0;
    return Mix_Playing(p.channel) != 0 && Mix_GetChunk(p.channel) == p.chunk;
}

void MixerAudioOutput::Halt(const Playing& p) {
    // Without this check a stale record could cut off a sound that took over its channel.
    if (!StillPlaying(p)) return;
    if (p.chunk) {
        Mix_HaltChannel(p.channel);
    } else {
        Mix_HaltMusic();
        _streaming = nullptr;
    }
}

// Called before Start: a finished record left in the list would seem alive again if its channel
// got the same chunk.
void MixerAudioOutput::Prune() {
    std::erase_if(_playing, [this](const Playing& p) { return !StillPlaying(p); });
    if (_streaming && !Mix_PlayingMusic()) _streaming = nullptr;
}

int MixerAudioOutput::Start(Mix_Chunk* chunk, bool own, bool loop, float volume, float pan) {
    // A free channel, the kept ones first for a source's own sound; panned and set before it
    // starts, so that not one buffer plays with the previous sound's settings.
    const auto freeIn = [](int first, int last) {
        for (int c = first; c < last; ++c)
            if (!Mix_Playing(c)) return c;
        return -1;
    };
    // A source's own sound tries channels 0 and 1, then 2 to 23; a one-shot has 2 to 23 alone.
    int channel = own ? freeIn(0, kReservedChannels) : -1;
    if (channel < 0) channel = freeIn(kReservedChannels, kChannels);
    // With all channels busy the sound is dropped. The -1 must not go further, since Mix_Volume
    // would apply it to all channels.
    if (channel < 0) return -1;
    SetPan(channel, pan);
    Mix_Volume(channel, MixVolume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                   float pan) {
    if (!_open) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    Prune();
    const int channel = Start(chunk, false, false, volume, pan);
    if (channel >= 0) _playing.push_back({&source, channel, chunk, false});
}

void MixerAudioOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop,
                            float volume) {
    if (!_open) return;
    Prune();
    // The source's previous own sound gives way to the new one.
    std::erase_if(_playing, [&](const Playing& p) {
        if (p.source != &source || !p.own) return false;
        Halt(p);
        return true;
    });
    // A request still waiting is replaced too, so an older sound cannot start after this one.
    std::erase_if(_waiting, [&](const Waiting& w) { return w.source == &source; });
    if (Unmade(clip)) {
        _waiting.push_back({&source, clip, loop, volume});
        return;
    }
    // Streams when the clip loops, no other stream is active and it has a file. If the music fails
    // to start, the chunk path below takes over.
    if (Mix_Music* music = loop && !_streaming ? StreamFor(clip) : nullptr;
        music && Mix_PlayMusic(music, -1) == 0) {
        _streaming = music;
        Mix_VolumeMusic(MixVolume(volume));
        if (_paused) Mix_PauseMusic();
        _playing.push_back({&source, -1, nullptr, true});
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = Start(chunk, true, loop, volume, 0.0f);
    if (channel >= 0) _playing.push_back({&source, channel, chunk, true});
}

// Ends everything from the source: its one-shots, its own sound and any request still waiting.
void MixerAudioOutput::Stop(const AudioSource& source) {
    if (!_open) return;
    std::erase_if(_waiting, [&](const Waiting& w) { return w.source == &source; });
    std::erase_if(_playing, [&](const Playing& p) {
        if (p.source != &source) return false;
        Halt(p);
        return true;
    });
}

bool MixerAudioOutput::IsPlaying(const AudioSource& source) const {
    if (!_open) return false;
    // A waiting sound counts as playing, so callers need not ask for it again.
    for (const Waiting& w : _waiting)
        if (w.source == &source) return true;
    return std::any_of(_playing.begin(), _playing.end(), [&](const Playing& p) {
        return p.source == &source && p.own && StillPlaying(p);
    });
}

void MixerAudioOutput::SetVolume(const AudioSource& source, float volume) {
    if (!_open) return;
    // Stored with the request, so the sound starts at the new volume once its clip is made.
    // One-shots keep the volume they started with.
    for (Waiting& w : _waiting)
        if (w.source == &source) w.volume = volume;
    for (const Playing& p : _playing) {
        if (p.source != &source || !p.own || !StillPlaying(p)) continue;
        if (p.chunk)
            Mix_Volume(p.channel, MixVolume(volume));
        else
            Mix_VolumeMusic(MixVolume(volume));
    }
}

}  // namespace brimble::platform::sdl
