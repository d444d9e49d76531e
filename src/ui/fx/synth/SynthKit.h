#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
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

// A sound made in a fixed number of pieces, then finished: one piece a step.
class PieceMaker : public engine::SoundMaker {
  public:
    bool Step() override {
        if (_done) return true;
        if (_next < Count()) {
            Make(_next++);
            return false;
        }
        _samples = Finish();
        _done = true;
        return true;
    }
    std::vector<std::int16_t> Take() override { return std::move(_samples); }

  protected:
    virtual int Count() const = 0;
    virtual void Make(int piece) = 0;
    virtual std::vector<std::int16_t> Finish() = 0;

  private:
    int _next = 0;
    bool _done = false;
    std::vector<std::int16_t> _samples;
};

// Takes the rumble out of a sound: two one-pole high-passes in a row (12 dB an octave), so
// that its energy sits where a phone's or a laptop's small speaker can play it.
void HighPass(std::vector<double>& mix, double cutoffHz);

double MidiHz(int note);
// The sample index at `seconds`.
std::size_t At(double seconds);
// `mix` scaled so that its loudest sample is `peak` of full scale.
std::vector<std::int16_t> ToPcm(const std::vector<double>& mix, double peak);
// A linear fade over the last `seconds`, so that the end never clicks.
void FadeEnd(std::vector<double>& mix, double seconds);
// A struck bell or glass: a sine with a quieter, quicker-dying inharmonic partial.
void Bell(std::vector<double>& mix, double start, double length, double hz, double level);
// A brassy note: a few harmonics of a sawtooth, with a slow swell and an optional wobble.
void Brass(std::vector<double>& mix, double start, double length, double hz, double level,
           double wobble);

}  // namespace brimble::ui::synth
