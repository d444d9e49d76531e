#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brimble::engine {

class ClipStream;

/// Adds up voices into interleaved stereo float samples (full scale 1.0) at
/// `AudioClip::kSampleRate`, each voice a mono 16-bit clip in memory or a `ClipStream`, with its
/// volume and its balance. The sum is left as it is, past full scale too: the `Limiter` after it
/// brings it down. Nothing here locks: the audio device's owner calls it under the device's lock.
/// `Mix` allocates nothing.
class Mixer {
  public:
    /// `voices` voices, numbered from 0.
    explicit Mixer(int voices);

    int Voices() const { return int(_voices.size()); }
    /// Starts `samples` (kept alive by the caller while they play) on `voice` from their first,
    /// replacing what played there; looping ones start over at their end, others end there.
    /// `volume` 0..1; `pan` -1 (left) .. 0 (centre) .. 1 (right).
    void Play(int voice, std::span<const std::int16_t> samples, bool loop, float volume, float pan);
    /// Streams `stream` (kept alive by the caller while it plays) on `voice`, from its start,
    /// looping, in the centre.
    void Play(int voice, ClipStream& stream, float volume);
    void Stop(int voice);
    /// The voice plays (a paused one too) until stopped or, if it does not loop, until its end.
    bool Playing(int voice) const { return _voices[std::size_t(voice)].playing; }
    /// Grows by one with every start on `voice`: tells one sound there from the next.
    std::uint32_t Started(int voice) const { return _voices[std::size_t(voice)].started; }
    void SetVolume(int voice, float volume);
    /// A paused voice keeps its place and adds nothing until resumed.
    void Pause(int voice);
    void PauseAll();
    /// Resumes every paused voice.
    void ResumeAll();

    /// Writes the sum of the voices over `out` (left, right, left, ...) and moves them on.
    void Mix(std::span<float> out);

    /// The gains of `volume` at `pan` on the left and on the right: a balance, not a pan law, so
    /// that the centre keeps both sides at full strength and towards one side the other fades.
    struct Gains {
        float left;
        float right;
    };
    static Gains Balance(float volume, float pan);

  private:
    struct Voice {
        bool playing = false;
        bool paused = false;
        bool loop = false;
        std::uint32_t started = 0;
        std::span<const std::int16_t> samples;
        ClipStream* stream = nullptr;
        std::size_t at = 0;
        float volume = 1.0f;
        float pan = 0.0f;
    };
    Voice& Start(int voice, float volume, float pan);
    // Adds `frames` frames of the voice to `out`; false once it has ended.
    bool AddSamples(Voice& v, float* out, std::size_t frames);
    bool AddStream(Voice& v, float* out, std::size_t frames);

    std::vector<Voice> _voices;
    std::vector<std::int16_t> _streamed;  // a stream's samples on their way into the sum
};

}  // namespace brimble::engine
