/*
 * Sums playing voices into one stereo float buffer, leaving peaks above full scale in the sum.
 * Play resets a voice through Start and points it at samples in memory or at a stream; Mix then
 * clears the output and lets each voice that plays unpaused add its share through AddSamples or
 * AddStream. Either returning false makes Mix stop that voice. Voice numbers index the voice list
 * unchecked, so callers must pass one below Voices().
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/ClipStream.h"

namespace brimble::engine {

namespace {

constexpr float kFullScale = 1.0f / 32768.0f;

// Adds mono `samples` to stereo `out` at the gains of `g` (full scale of the samples included).
void AddMono(const std::int16_t* samples, std::size_t frames, float* out, Mixer::Gains g) {
    for (std::size_t i = 0; i < frames; ++i) {
        const float s = float(samples[i]);
        out[2 * i] += s * g.left;
        out[2 * i + 1] += s * g.right;
    }
}

Mixer::Gains Scaled(Mixer::Gains g) {
    return {g.left * kFullScale, g.right * kFullScale};
}

}  // namespace

// The stream buffer gets its full size here so that mixing need not allocate; a negative voice
// count gives no voices.
Mixer::Mixer(int voices) : _voices(std::size_t(std::max(0, voices))), _streamed(1024) {}

Mixer::Gains Mixer::Balance(float volume, float pan) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Volume 0.8 at pan 0.5 gives 0.4 on the left and 0.8 on the right.
    return {v * (1.0f - std::max(0.0f, p)), v * (1.0f + std::min(0.0f, p))};
}

Mixer::Voice& Mixer::Start(int voice, float volume, float pan) {
    Voice& v = _voices[std::size_t(voice)];
    // The count must outlive the reset below, which also clears an old pause, position and stream.
    const std::uint32_t started = v.started + 1;
    v = Voice{};
    v.playing = true;
    v.started = started;
    v.volume = volume;
    v.pan = pan;
    return v;
}

void Mixer::Play(int voice, std::span<const std::int16_t> samples, bool loop, float volume,
                 float pan) {
    Voice& v = Start(voice, volume, pan);
    v.samples = samples;
    v.loop = loop;
    // An empty looping clip would keep AddSamples going round forever without adding a frame.
    v.playing = !samples.empty();
}

void Mixer::Play(int voice, ClipStream& stream, float volume) {
    Voice& v = Start(voice, volume, 0.0f);
    stream.Rewind();
    v.stream = &stream;
    v.loop = true;
}

void Mixer::Stop(int voice) {
    Voice& v = _voices[std::size_t(voice)];
    v.playing = false;
    v.stream = nullptr;
    v.samples = {};
}

void Mixer::SetVolume(int voice, float volume) {
    _voices[std::size_t(voice)].volume = volume;
}

void Mixer::Pause(int voice) {
    Voice& v = _voices[std::size_t(voice)];
    v.paused = v.playing;
}

void Mixer::PauseAll() {
    for (Voice& v : _voices) v.paused = v.playing;
}

void Mixer::ResumeAll() {
    for (Voice& v : _voices) v.paused = false;
}

bool Mixer::AddSamples(Voice& v, float* out, std::size_t frames) {
    const Gains g = Scaled(Balance(v.volume, v.pan));
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t n = std::min(frames - done, v.samples.size() - v.at);
        AddMono(v.samples.data() + v.at, n, out + 2 * done, g);
        v.at += n;
        done += n;
        if (v.at < v.samples.size()) continue;
        // A clip ending exactly on the last frame wanted ends now, not in the next Mix, so the
        // position stays below the size.
        if (!v.loop) return false;
        v.at = 0;
    }
    return true;
}

bool Mixer::AddStream(Voice& v, float* out, std::size_t frames) {
    const Gains g = Scaled(Balance(v.volume, v.pan));
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t wanted = std::min(frames - done, _streamed.size());
        const std::size_t got = v.stream->Read({_streamed.data(), wanted});
        AddMono(_streamed.data(), got, out + 2 * done, g);
        done += got;
        // Streams loop by themselves, so a short read means the file failed.
        if (got < wanted) return false;
    }
    return true;
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / 2;
    for (Voice& v : _voices) {
        if (!v.playing || v.paused) continue;
        const bool going =
            v.stream ? AddStream(v, out.data(), frames) : AddSamples(v, out.data(), frames);
        if (!going) Stop(int(&v - _voices.data()));
    }
}

}  // namespace brimble::engine
