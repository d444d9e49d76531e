#include "ui/fx/synth/ThemeSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ui/fx/synth/SynthKit.h"

namespace brimble::ui::synth {

namespace {

constexpr int kBars = 16;
constexpr int kEighthsPerBar = 8;
constexpr int H = -2;  // hold the previous note
constexpr int R = -1;  // rest

// One bar of melody per row, in eighth notes (MIDI numbers).
using Melody = int[kBars][kEighthsPerBar];
constexpr Melody kPlayMelody = {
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
using Chords = Chord[kBars];
constexpr Chords kPlayChords = {
    {48, false}, {43, false}, {45, true},  {41, false}, {48, false}, {43, false},
    {41, false}, {43, false}, {41, false}, {43, false}, {40, true},  {45, true},
    {41, false}, {43, false}, {48, false}, {43, false},
};

// The menu's tune: slower and lighter, in F, a tune to sit and choose over.
constexpr Melody kMenuMelody = {
    {72, H, 69, 72, 77, H, 76, 74}, {72, H, H, 69, 67, H, R, R},    {70, H, 74, 77, 76, H, 74, 72},
    {74, H, H, H, R, 72, 74, 76},   {77, H, 76, 74, 72, H, 69, 72}, {74, H, 70, 74, 79, H, 77, 76},
    {76, 74, 72, H, 70, 69, 67, H}, {65, H, H, H, R, 69, 72, 76},   {81, H, 79, 77, 76, H, 77, 79},
    {77, H, 74, H, 70, H, 74, 77},  {79, H, 77, 76, 74, H, 72, 74}, {76, H, H, 72, 69, H, R, 72},
    {74, 72, 70, H, 74, 77, 81, H}, {79, H, 77, H, 76, 74, 72, H},  {77, H, 72, 69, 72, H, 76, H},
    {77, H, H, H, R, R, 72, R},
};
constexpr Chords kMenuChords = {
    {41, false}, {48, false}, {46, false}, {43, true},  {41, false}, {46, false},
    {48, false}, {41, false}, {38, true},  {46, false}, {48, false}, {45, true},
    {46, false}, {48, false}, {41, false}, {41, false},
};

struct Score {
    const Melody& melody;
    const Chords& chords;
    double beat;    // seconds
    bool backbeat;  // kick and snare under it
    std::uint32_t seed;
    double peak;  // its loudest sample: both tunes sit as loud under the effects
};

constexpr Score kPlayScore{kPlayMelody, kPlayChords, 0.5, true, 7u, 0.8};     // 120 beats a minute
constexpr Score kMenuScore{kMenuMelody, kMenuChords, 0.6, false, 17u, 0.55};  // 100 beats a minute

constexpr double kLeadRelease = 0.06;  // seconds

// A theme, a run of samples of one note a piece: a whole bar costs a page 10 to 20 ms, several
// times that on a slow phone, which the frame making it would stall for.
class ThemeMaker : public PieceMaker {
  public:
    explicit ThemeMaker(const Score& score)
        : PieceMaker(At(kBars * 4 * score.beat)), _noise(score.seed) {
        for (int bar = 0; bar < kBars; ++bar) AddBar(score, bar);
        ToPcm(score.peak);
    }

  private:
    void AddBar(const Score& score, int bar) {
        const double beat = score.beat;
        const double barLength = 4 * beat;
        const double eighth = beat / 2;
        const double t0 = bar * barLength;
        const Chord& chord = score.chords[bar];
        const auto& melody = score.melody[bar];
        // Melody: each note lasts until the next note or rest.
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const int note = melody[e];
            if (note < 0) continue;
            int len = 1;
            while (e + len < kEighthsPerBar && melody[e + len] == H) ++len;
            Lead(t0 + e * eighth, len * eighth * 0.92, note);
        }
        // Bass: root, octave, root, fifth; bouncing on the eighths.
        const int bassLine[] = {chord.root, chord.root + 12, chord.root, chord.root + 7};
        for (int q = 0; q < 4; ++q) Bass(t0 + q * beat, beat * 0.9, bassLine[q]);
        // Each beat's chord and drums.
        for (int q = 0; q < 4; ++q) {
            Stab(t0 + q * beat + eighth, chord);
            if (score.backbeat) {
                if (q % 2 == 0)
                    Kick(t0 + q * beat);
                else
                    Snare(t0 + q * beat);
            }
            Hat(t0 + q * beat, 0.05);
            Hat(t0 + q * beat + eighth, 0.08);
        }
    }

    // Writes into a loop: whatever rings past the end comes back at the start, so the tune
    // wraps without a seam.
    void AddLooped(std::size_t at, double value) { Mix()[at % Length()] += value; }

    // Soft lead: a few odd harmonics (a rounded square) with a gentle vibrato.
    void Lead(double start, double length, int note) {
        const double hz = MidiHz(note);
        const std::size_t at = At(start);
        Loop(At(length + kLeadRelease), [this, at, length, hz, phase = 0.0](std::size_t i) mutable {
            const double t = double(i) / kRate;
            double env = std::min(1.0, t / 0.008);
            env *= 0.6 + 0.4 * std::exp(-t / 0.09);
            if (t > length) env *= std::max(0.0, 1.0 - (t - length) / kLeadRelease);
            phase += kTau * hz * (1.0 + 0.004 * std::sin(kTau * 5.5 * t)) / kRate;
            const double v =
                std::sin(phase) + 0.2 * std::sin(3 * phase) + 0.06 * std::sin(5 * phase);
            AddLooped(at + i, 0.22 * env * v);
        });
    }

    void Bass(double start, double length, int note) {
        const double hz = MidiHz(note);
        const std::size_t at = At(start);
        Loop(At(length), [this, at, length, hz](std::size_t i) {
            const double t = double(i) / kRate;
            const double env =
                std::min(1.0, t / 0.005) * std::exp(-t / 0.22) * std::min(1.0, (length - t) / 0.02);
            const double p = kTau * hz * t;
            AddLooped(at + i, 0.3 * env * (std::sin(p) + 0.35 * std::sin(2 * p)));
        });
    }

    void Stab(double start, const Chord& chord) {
        const int third = chord.minor ? 3 : 4;
        const int notes[] = {chord.root + 24, chord.root + 24 + third, chord.root + 31};
        const std::size_t at = At(start);
        for (int note : notes) {
            const double hz = MidiHz(note);
            Loop(At(0.14), [this, at, hz](std::size_t i) {
                const double t = double(i) / kRate;
                const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.045);
                // A triangle wave: bright but not harsh.
                const double x = std::fmod(hz * t, 1.0);
                const double tri = 4.0 * std::abs(x - 0.5) - 1.0;
                AddLooped(at + i, 0.05 * env * tri);
            });
        }
    }

    void Kick(double start) {
        const std::size_t at = At(start);
        Loop(At(0.2), [this, at, phase = 0.0](std::size_t i) mutable {
            const double t = double(i) / kRate;
            phase += kTau * (45.0 + 100.0 * std::exp(-t / 0.03)) / kRate;
            AddLooped(at + i, 0.45 * std::sin(phase) * std::exp(-t / 0.07));
        });
    }

    // The snare and the hats draw from the theme's one noise, in the order they are played.
    void Snare(double start) {
        const std::size_t at = At(start);
        Loop(At(0.16), [this, at, tone = LowPass(5000.0)](std::size_t i) mutable {
            const double t = double(i) / kRate;
            const double v = 0.18 * tone.Run(_noise.Next()) * std::exp(-t / 0.05) +
                             0.1 * std::sin(kTau * 190.0 * t) * std::exp(-t / 0.03);
            AddLooped(at + i, v);
        });
    }

    void Hat(double start, double level) {
        const std::size_t at = At(start);
        Loop(At(0.04), [this, at, level, low = LowPass(6000.0)](std::size_t i) mutable {
            const double t = double(i) / kRate;
            const double white = _noise.Next();
            AddLooped(at + i, level * (white - low.Run(white)) * std::exp(-t / 0.012));
        });
    }

    Noise _noise;
};

}  // namespace

std::unique_ptr<engine::SoundMaker> MainTheme() {
    return std::make_unique<ThemeMaker>(kPlayScore);
}

std::unique_ptr<engine::SoundMaker> MenuTheme() {
    return std::make_unique<ThemeMaker>(kMenuScore);
}

}  // namespace brimble::ui::synth
