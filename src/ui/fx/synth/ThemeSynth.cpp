#include "ui/fx/synth/ThemeSynth.h"

#include <algorithm>
#include <cmath>

#include "ui/fx/synth/SynthKit.h"

namespace brimble::ui::synth {

namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
constexpr int kBars = 16;
constexpr int kEighthsPerBar = 8;
constexpr int H = -2;  // hold the previous note
constexpr int R = -1;  // rest

// One bar of melody per row, in eighth notes (MIDI numbers).
constexpr int kMelody[kBars][kEighthsPerBar] = {
    {76, 79, 84, 79, 76, H, 74, 76},  {74, H, 71, 74, 79, H, R, R},
    {72, 76, 81, 76, 72, H, 71, 72},  {69, H, 72, H, 77, 76, 74, 72},
    {76, 79, 84, 79, 76, 79, 81, 79}, {83, H, 81, 79, 74, H, R, 74},
    {72, 74, 77, 81, 79, 77, 76, 74}, {74, H, H, H, 67, 69, 71, 74},
    {81, H, 79, 77, 81, H, 84, H},    {83, H, 81, 79, 86, H, 83, H},
    {79, H, 76, 79, 83, H, 79, 76},   {81, H, 76, 72, 69, H, 72, 76},
    {77, 76, 77, 81, 84, H, 81, 77},  {79, 77, 79, 83, 86, H, 83, 79},
    {84, H, 79, 76, 72, 76, 79, H},   {74, H, 79, H, 71, 74, 67, R},
};

struct Chord {
    int root;  // MIDI number of the bass root
    bool minor;
};
constexpr Chord kChords[kBars] = {
    {48, false}, {43, false}, {45, true},  {41, false}, {48, false}, {43, false},
    {41, false}, {43, false}, {41, false}, {43, false}, {40, true},  {45, true},
    {41, false}, {43, false}, {48, false}, {43, false},
};

// Writes into a loop: whatever rings past the end comes back at the start, so the tune wraps
// without a seam.
class LoopMix {
  public:
    explicit LoopMix(std::size_t length) : _mix(length, 0.0) {}
    void Add(std::size_t at, double value) { _mix[at % _mix.size()] += value; }
    const std::vector<double>& Samples() const { return _mix; }
    std::size_t Length() const { return _mix.size(); }

  private:
    std::vector<double> _mix;
};

// Soft lead: a few odd harmonics (a rounded square) with a gentle vibrato.
void Lead(LoopMix& mix, double start, double length, int note) {
    const double hz = MidiHz(note);
    const double release = 0.06;
    const std::size_t n = At(length + release);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double env = std::min(1.0, t / 0.008);
        env *= 0.6 + 0.4 * std::exp(-t / 0.09);
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
        phase += kTau * hz * (1.0 + 0.004 * std::sin(kTau * 5.5 * t)) / kRate;
        const double v = std::sin(phase) + 0.2 * std::sin(3 * phase) + 0.06 * std::sin(5 * phase);
        mix.Add(At(start) + i, 0.22 * env * v);
    }
}

void Bass(LoopMix& mix, double start, double length, int note) {
    const double hz = MidiHz(note);
    const std::size_t n = At(length);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env =
            std::min(1.0, t / 0.005) * std::exp(-t / 0.22) * std::min(1.0, (length - t) / 0.02);
        const double p = kTau * hz * t;
        mix.Add(At(start) + i, 0.3 * env * (std::sin(p) + 0.35 * std::sin(2 * p)));
    }
}

void Stab(LoopMix& mix, double start, const Chord& chord) {
    const int third = chord.minor ? 3 : 4;
    const int notes[] = {chord.root + 24, chord.root + 24 + third, chord.root + 31};
    const std::size_t n = At(0.14);
    for (int note : notes) {
        const double hz = MidiHz(note);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.045);
            // A triangle wave: bright but not harsh.
            const double x = std::fmod(hz * t, 1.0);
            const double tri = 4.0 * std::abs(x - 0.5) - 1.0;
            mix.Add(At(start) + i, 0.05 * env * tri);
        }
    }
}

void Kick(LoopMix& mix, double start) {
    const std::size_t n = At(0.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (45.0 + 100.0 * std::exp(-t / 0.03)) / kRate;
        mix.Add(At(start) + i, 0.45 * std::sin(phase) * std::exp(-t / 0.07));
    }
}

void Snare(LoopMix& mix, double start, Noise& noise) {
    const std::size_t n = At(0.16);
    LowPass tone(5000.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double v = 0.18 * tone.Run(noise.Next()) * std::exp(-t / 0.05) +
                         0.1 * std::sin(kTau * 190.0 * t) * std::exp(-t / 0.03);
        mix.Add(At(start) + i, v);
    }
}

void Hat(LoopMix& mix, double start, Noise& noise, double level) {
    const std::size_t n = At(0.04);
    LowPass low(6000.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double white = noise.Next();
        mix.Add(At(start) + i, level * (white - low.Run(white)) * std::exp(-t / 0.012));
    }
}

// The theme, a bar a piece.
class ThemeMaker : public PieceMaker {
  protected:
    int Count() const override { return kBars; }
    void Make(int bar) override {
        const double barLength = 4 * kBeat;
        const double eighth = kBeat / 2;
        const double t0 = bar * barLength;
        const Chord& chord = kChords[bar];
        // Melody: each note lasts until the next note or rest.
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const int note = kMelody[bar][e];
            if (note < 0) continue;
            int len = 1;
            while (e + len < kEighthsPerBar && kMelody[bar][e + len] == H) ++len;
            Lead(_mix, t0 + e * eighth, len * eighth * 0.92, note);
        }
        // Bass: root, octave, root, fifth; bouncing on the eighths.
        const int bassLine[] = {chord.root, chord.root + 12, chord.root, chord.root + 7};
        for (int q = 0; q < 4; ++q) Bass(_mix, t0 + q * kBeat, kBeat * 0.9, bassLine[q]);
        for (int q = 0; q < 4; ++q) {
            Stab(_mix, t0 + q * kBeat + eighth, chord);
            if (q % 2 == 0)
                Kick(_mix, t0 + q * kBeat);
            else
                Snare(_mix, t0 + q * kBeat, _noise);
            Hat(_mix, t0 + q * kBeat, _noise, 0.05);
            Hat(_mix, t0 + q * kBeat + eighth, _noise, 0.08);
        }
    }
    std::vector<std::int16_t> Finish() override { return ToPcm(_mix.Samples(), 0.8); }

  private:
    LoopMix _mix{At(kBars * 4 * kBeat)};
    Noise _noise{7u};
};

}  // namespace

std::unique_ptr<engine::SoundMaker> MainThemeMaker() {
    return std::make_unique<ThemeMaker>();
}

}  // namespace brimble::ui::synth
