#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"

// The building blocks the game's sounds are synthesised from. Deterministic: the same call
// always yields the same samples, and the game's Random is never drawn from.
namespace brimble::ui::synth {

inline constexpr double kRate = engine::AudioClip::kSampleRate;
inline constexpr double kTau = 2.0 * std::numbers::pi;

// Our own noise source: the game's Random must not move when a sound is made.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return double(_state) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t _state;
};

// A one-pole low-pass, enough to turn white noise into a wet, dull splash.
class LowPass {
  public:
    explicit LowPass(double cutoffHz) : _a(1.0 - std::exp(-kTau * cutoffHz / kRate)) {}
    double Run(double x) { return _y += _a * (x - _y); }

  private:
    double _a;
    double _y = 0.0;
};

double MidiHz(int note);
// The sample index at `seconds`.
std::size_t At(double seconds);

// A sound made in pieces of bounded cost, whatever the lengths of its notes: its recipe is a
// list of loops over samples, run in order, a run of samples a piece. A loop keeps its running
// state (a phase, a filter, the noise) in itself between pieces, and each loop is done before
// the next starts, so every sample gets its additions in the order of a sound made in one go.
class PieceMaker : public engine::SoundMaker {
  public:
    // The samples a piece makes of a note: a few hundred microseconds of the dearest loop in a
    // browser. The kit's own cheap loops make several times as many.
    static constexpr std::size_t kPieceSamples = 4096;

    // A mix of `length` samples of silence (zeroed in the first pieces, not here: a theme's
    // mix is megabytes).
    explicit PieceMaker(std::size_t length);
    ~PieceMaker() override;
    PieceMaker(const PieceMaker&) = delete;
    PieceMaker& operator=(const PieceMaker&) = delete;

    bool Step() override;
    std::vector<std::int16_t> Take() override { return std::move(_pcm); }
    // The samples of a note each later piece makes (tests make sounds in odd-sized pieces).
    void SetPieceSamples(std::size_t samples) { _pieceSamples = samples > 0 ? samples : 1; }

    std::size_t Length() const { return _length; }
    // The mix, for the loops to capture: its samples exist once the loops before have run.
    std::vector<double>& Mix() { return _mix; }

    // Calls `body(i)` for i in [0, count), in order, once the loops before it are done.
    template <class Body>
    void Loop(std::size_t count, Body body) {
        Add(std::make_unique<EachSample<Body>>(count, std::move(body)));
    }

    // A struck bell or glass: a sine with a quieter, quicker-dying inharmonic partial.
    void Bell(double start, double length, double hz, double level);
    // A brassy note: a few harmonics of a sawtooth, with a slow swell and an optional wobble.
    void Brass(double start, double length, double hz, double level, double wobble);
    // Takes the rumble out of the sound: two one-pole high-passes in a row (12 dB an octave), so
    // that its energy sits where a phone's or a laptop's small speaker can play it.
    void HighPass(double cutoffHz);
    // A linear fade over the last `seconds`, so that the end never clicks.
    void FadeEnd(double seconds);
    // Drives the mix into a soft clip (tanh of `drive` times its loudest sample).
    void SoftClip(double drive);
    // Last: the mix scaled so that its loudest sample is `peak` of full scale, as 16-bit samples.
    void ToPcm(double peak);

  private:
    // A loop, run a stretch of samples at a time; `speed` of its samples cost a piece as much
    // as one sample of a note.
    class Run {
      public:
        Run(std::size_t count, std::size_t speed) : _count(count), _speed(speed) {}
        virtual ~Run() = default;
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        virtual void Make(std::size_t from, std::size_t to) = 0;
        std::size_t Count() const { return _count; }
        std::size_t Speed() const { return _speed; }

      private:
        std::size_t _count;
        std::size_t _speed;
    };
    template <class Body>
    class EachSample final : public Run {
      public:
        EachSample(std::size_t count, Body body) : Run(count, 1), _body(std::move(body)) {}
        void Make(std::size_t from, std::size_t to) override {
            for (std::size_t i = from; i < to; ++i) _body(i);
        }

      private:
        Body _body;
    };
    // The kit's own loops, which take a stretch of samples at once: `body(from, to)`.
    template <class Body>
    class EachStretch final : public Run {
      public:
        EachStretch(std::size_t count, std::size_t speed, Body body)
            : Run(count, speed), _body(std::move(body)) {}
        void Make(std::size_t from, std::size_t to) override { _body(from, to); }

      private:
        Body _body;
    };
    template <class Body>
    void Stretches(std::size_t count, std::size_t speed, Body body) {
        Add(std::make_unique<EachStretch<Body>>(count, speed, std::move(body)));
    }
    void Add(std::unique_ptr<Run> run);
    // Finds the loudest sample of the mix, into `_loudest`.
    void FindLoudest();

    std::size_t _length;
    std::vector<double> _mix;
    std::vector<std::int16_t> _pcm;
    double _loudest = 0.0;
    std::vector<std::unique_ptr<Run>> _runs;
    std::size_t _run = 0;  // the loop running, and how far it has come
    std::size_t _at = 0;
    std::size_t _pieceSamples = kPieceSamples;
};

}  // namespace brimble::ui::synth
