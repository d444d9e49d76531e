/*
 * Plays clips on an SDL audio device: the game's calls start and stop voices in the mixer, while
 * SDL's audio thread pulls the mix through Fill and the limiter. Both sides use the mixer, so
 * those calls take the device lock around it, and do file reading and synthesis outside the lock
 * to keep the sound flowing. Play takes the first way that fits: wait for a clip still being
 * synthesised, stream a loop from its file, or play loaded samples. Until Open succeeds, playing
 * does nothing.
 */
#include "backends/sdl/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "backends/sdl/AudioPresence.h"
#include "engine/audio/ClipFile.h"
#include "engine/core/Log.h"

namespace brimble::engine::sdl {

namespace {

float PeakOf(const float* samples, std::size_t count) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

void RaiseTo(std::atomic<float>& peak, float value) {
    float seen = peak.load();
    while (value > seen && !peak.compare_exchange_weak(seen, value)) {
    }
}
}  // namespace

SdlAudioOutput::SdlAudioOutput() = default;

std::filesystem::path SdlAudioOutput::FileOf(std::string_view id) const {
    if (_clipDir.empty()) return {};
    return _clipDir / (std::string(id) + ".wav");
}

AudioClip SdlAudioOutput::LoadClip(std::string_view id) const {
    // Only the game's own ids name files: an id is never a path.
    if (!_sounds || !_sounds->Knows(id)) return AudioClip(std::string(id));
    for (const AudioClip& made : _made)
        if (made.Id() == id) return made;
    const std::filesystem::path file = FileOf(id);
    if (auto samples = ClipFile::Read(file)) return AudioClip(std::string(id), std::move(*samples));
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        Log::Info("sound: " + file.string() + " is not one of the game's clips; synthesising it");
    return _sounds->Make(id);
}

void SdlAudioOutput::UseSounds(const SoundBank* sounds) {
    _sounds = sounds;
    _toMake.clear();
    if (_deferred) QueueUnmade();
}

// Works before or after UseSounds: with no bank yet nothing is queued here, and UseSounds queues
// the clips once it sets one.
void SdlAudioOutput::DeferSynthesis() {
    if (_deferred) return;
    _deferred = true;
    QueueUnmade();
}

void SdlAudioOutput::QueueUnmade() {
    if (!_sounds) return;
    for (const std::string& id : _sounds->Ids()) {
        std::error_code ec;
        // Only checks that the file exists: one that proves unreadable is not queued, and LoadClip
        // synthesises it when it is first needed. With no clip folder FileOf is empty and every id
        // is queued.
        if (!std::filesystem::exists(FileOf(id), ec)) _toMake.push_back({id, _sounds->Maker(id)});
    }
}

// At least one step runs whatever the budget, so repeated calls keep making progress. With a
// budget of 4 ms and steps of 1.5 ms it stops after two: 3 ms spent plus another 1.5 would make
// 4.5.
bool SdlAudioOutput::MakeClips(double budgetMs) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double msPerTick = 1000.0 / double(SDL_GetPerformanceFrequency());
    double spent = 0.0;
    double dearest = 0.0;
    while (!_toMake.empty()) {
        // A sound that waits for its clip (the music) goes first, then the rest in their order.
        auto next = std::find_if(_toMake.begin(), _toMake.end(), [&](const ToMake& m) {
            return std::any_of(_waiting.begin(), _waiting.end(),
                               [&](const Waiting& w) { return w.clip.Id() == m.id; });
        });
        if (next == _toMake.end()) next = _toMake.begin();
        if (next->maker->Step()) {
            _made.emplace_back(next->id, next->maker->Take());
            _toMake.erase(next);
            const std::string& id = _made.back().Id();
            // Moved out first, because Play itself erases from _waiting; the clip has left _toMake
            // by now, so Play starts it instead of queueing it again.
            std::vector<Waiting> ready;
            std::erase_if(_waiting, [&](Waiting& w) {
                if (w.clip.Id() != id) return false;
                ready.push_back(std::move(w));
                return true;
            });
            for (const Waiting& w : ready) Play(*w.source, w.clip, w.loop, w.volume);
        }
        const double now = double(SDL_GetPerformanceCounter() - start) * msPerTick;
        dearest = std::max(dearest, now - spent);
        spent = now;
        // The next piece may cost as much as the dearest so far: it is left for later if that
        // would run past the budget.
        if (spent + dearest >= budgetMs) break;
    }
    return !_toMake.empty();
}

bool SdlAudioOutput::Unmade(const AudioClip& clip) const {
    if (!_deferred || clip.HasSamples()) return false;
    return std::any_of(_toMake.begin(), _toMake.end(),
                       [&](const ToMake& m) { return m.id == clip.Id(); });
}

// Runs on SDL's audio thread, with SDL holding the device's lock for the call, which keeps it
// apart from the methods that take Lock.
void SDLCALL SdlAudioOutput::Fill(void* self, Uint8* stream, int length) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const std::size_t count = std::size_t(length) / sizeof(float);
    output._mixer.Mix({samples, count});
    RaiseTo(output._mixedPeak, PeakOf(samples, count));
    output._limiter->Process({samples, count});
    RaiseTo(output._playedPeak, PeakOf(samples, count));
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for the audio thread, so the mixer's clips and streams are free after it.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_startedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Open() {
    if (_device != 0) return true;
    if (!MayHaveAudio()) {
        Log::Info("sound: no audio device; playing silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    _startedAudio = true;
    // Mixed in floats at the clips' own rate, in stereo: the limiter sees the true sum, and SDL
    // converts it to whatever the card takes.
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = Uint16(kDeviceFrames);
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    // Has to exist before the device is unpaused, since Fill uses it without checking.
    _limiter.emplace(AudioClip::kSampleRate, 2, kMasterGain, kCeiling, kReleaseSeconds);
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        Log::Info(std::string("sound: no audio device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::SetPaused(bool paused) {
    _paused = paused;
    if (_device == 0) return;
    const Lock lock(_device);
    if (paused)
        _mixer.PauseAll();
    else
        _mixer.ResumeAll();
}

const AudioClip* SdlAudioOutput::SamplesFor(const AudioClip& clip) {
    const bool own = clip.HasSamples();
    // Clips with samples of their own are told apart by the address of those samples, the rest by
    // id, so a clip bringing its own sound is not confused with a bank clip of the same id.
    const void* key = own ? static_cast<const void*>(&clip.Samples()) : nullptr;
    for (const Loaded& l : _loaded)
        if (own ? l.key == key : (l.key == nullptr && l.clip.Id() == clip.Id())) return &l.clip;
    // Synthesising here would stall the caller, so an unfinished clip gives null: PlayOneShot then
    // drops the sound, while Play has already queued it.
    if (Unmade(clip)) return nullptr;
    AudioClip loaded = own ? clip : LoadClip(clip.Id());
    if (!loaded.HasSamples()) return nullptr;
    _loaded.push_back({std::move(loaded), key});
    return &_loaded.back().clip;
}

// A stream stays in _streams once opened, so starting the same loop again does not reopen its
// file. Null sends Play on to loaded samples.
ClipStream* SdlAudioOutput::StreamFor(const AudioClip& clip) {
    if (clip.HasSamples() || !_sounds || !_sounds->Knows(clip.Id())) return nullptr;
    for (const Stream& s : _streams)
        if (s.id == clip.Id()) return s.stream.get();
    auto stream = ClipStream::Open(FileOf(clip.Id()));
    if (!stream) return nullptr;
    _streams.push_back({clip.Id(), std::move(stream)});
    return _streams.back().stream.get();
}

std::string SdlAudioOutput::StreamedId() const {
    if (!_streaming) return {};
    {
        const Lock lock(_device);
        if (!_mixer.Playing(kStreamVoice)) return {};
    }
    for (const Stream& s : _streams)
        if (s.stream.get() == _streaming) return s.id;
    return {};
}

// Voices are reused, so the start mark is compared too: if a sound noted as 12 on voice 5 ends and
// another begins there as 13, the old entry no longer counts. The caller holds the lock.
bool SdlAudioOutput::StillPlaying(const Playing& p) const {
    return _mixer.Playing(p.voice) && _mixer.Started(p.voice) == p.started;
}

void SdlAudioOutput::Halt(const Playing& p) {
    if (!StillPlaying(p)) return;
    _mixer.Stop(p.voice);
    if (p.voice == kStreamVoice) _streaming = nullptr;
}

void SdlAudioOutput::Prune() {
    std::erase_if(_playing, [this](const Playing& p) { return !StillPlaying(p); });
    if (_streaming && !_mixer.Playing(kStreamVoice)) _streaming = nullptr;
}

void SdlAudioOutput::Start(const AudioSource& source, const AudioClip& samples, bool own, bool loop,
                           float volume, float pan) {
    const auto freeIn = [this](int first, int last) {
        for (int c = first; c < last; ++c)
            if (!_mixer.Playing(c)) return c;
        return -1;
    };
    // A source's own sound tries the reserved voices, then the shared ones; a one-shot gets only
    // shared voices, so a burst of effects cannot use up the reserved ones. With none free the new
    // sound is dropped.
    int voice = own ? freeIn(0, kReservedChannels) : -1;
    if (voice < 0) voice = freeIn(kReservedChannels, kChannels);
    if (voice < 0) return;
    _mixer.Play(voice, samples.Samples(), loop, volume, pan);
    _playing.push_back({&source, voice, _mixer.Started(voice), own});
}

void SdlAudioOutput::PlayOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                 float pan) {
    if (_device == 0) return;
    // Fetched before locking: this may read or synthesise a whole clip, and the audio thread would
    // have to wait meanwhile.
    const AudioClip* samples = SamplesFor(clip);
    if (!samples) return;
    const Lock lock(_device);
    Prune();
    Start(source, *samples, false, false, volume, pan);
}

void SdlAudioOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop,
                          float volume) {
    if (_device == 0) return;
    {
        const Lock lock(_device);
        Prune();
        // The source's previous own sound gives way to the new one.
        std::erase_if(_playing, [&](const Playing& p) {
            if (p.source != &source || !p.own) return false;
            Halt(p);
            return true;
        });
    }
    std::erase_if(_waiting, [&](const Waiting& w) { return w.source == &source; });
    if (Unmade(clip)) {
        // The source's address is kept and dereferenced later by MakeClips, so a waiting source
        // must be stopped before it is destroyed.
        _waiting.push_back({&source, clip, loop, volume});
        return;
    }
    // One stream plays at a time: a second loop, or a clip without a file that can be streamed,
    // falls through to samples.
    if (ClipStream* stream = loop && !_streaming ? StreamFor(clip) : nullptr) {
        const Lock lock(_device);
        _mixer.Play(kStreamVoice, *stream, volume);
        if (_paused) _mixer.Pause(kStreamVoice);
        _streaming = stream;
        _playing.push_back({&source, kStreamVoice, _mixer.Started(kStreamVoice), true});
        return;
    }
    const AudioClip* samples = SamplesFor(clip);
    if (!samples) return;
    const Lock lock(_device);
    Start(source, *samples, true, loop, volume, 0.0f);
}

// Ends one-shots as well as the source's own sound, and withdraws a request still waiting for
// synthesis.
void SdlAudioOutput::Stop(const AudioSource& source) {
    if (_device == 0) return;
    std::erase_if(_waiting, [&](const Waiting& w) { return w.source == &source; });
    const Lock lock(_device);
    std::erase_if(_playing, [&](const Playing& p) {
        if (p.source != &source) return false;
        Halt(p);
        return true;
    });
}

bool SdlAudioOutput::IsPlaying(const AudioSource& source) const {
    if (_device == 0) return false;
    // A waiting sound counts as playing, so a caller that polls does not start it again.
    for (const Waiting& w : _waiting)
        if (w.source == &source) return true;
    const Lock lock(_device);
    return std::any_of(_playing.begin(), _playing.end(), [&](const Playing& p) {
        return p.source == &source && p.own && StillPlaying(p);
    });
}

void SdlAudioOutput::SetVolume(const AudioSource& source, float volume) {
    if (_device == 0) return;
    // A waiting sound will start at the new volume; one-shots keep theirs, as only own entries are
    // changed below.
    for (Waiting& w : _waiting)
        if (w.source == &source) w.volume = volume;
    const Lock lock(_device);
    for (const Playing& p : _playing)
        if (p.source == &source && p.own && StillPlaying(p)) _mixer.SetVolume(p.voice, volume);
}

}  // namespace brimble::engine::sdl
