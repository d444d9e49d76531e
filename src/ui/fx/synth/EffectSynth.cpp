#include "ui/fx/synth/EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "ui/fx/synth/SynthKit.h"

namespace brimble::ui::synth {

namespace {

constexpr int kComboLevels = 4;
// The lose sting's loudest sample: its loudest 400 ms stay under the win fanfare's.
constexpr double kLoseStingPeak = 0.75;

struct SplotShape {
    double length;       // seconds
    double startHz;      // the plop's pitch falls from here...
    double endHz;        // ...to here
    double noiseCutoff;  // how bright the wet part is
    double noiseDecay;   // seconds
    int bubbles;         // small rising blips after the impact
    std::uint32_t seed;
};

constexpr SplotShape kSplots[] = {
    {0.26, 520.0, 170.0, 2200.0, 0.05, 1, 11u},
    {0.32, 420.0, 150.0, 1600.0, 0.07, 2, 23u},
    {0.20, 640.0, 200.0, 3000.0, 0.04, 1, 37u},
};

std::vector<std::int16_t> MakeSplot(const SplotShape& s) {
    const auto n = std::size_t(s.length * kRate);
    std::vector<double> mix(n, 0.0);
    Noise noise(s.seed);
    LowPass wet(s.noiseCutoff);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double u = t / s.length;
        // The plop: a sine whose pitch sinks quickly, like something soft hitting the ground.
        const double hz = s.endHz + (s.startHz - s.endHz) * std::exp(-u * 9.0);
        phase += kTau * hz / kRate;
        const double attack = std::min(1.0, t / 0.002);
        const double body = std::sin(phase) * attack * std::exp(-u * 5.0);
        const double splash = wet.Run(noise.Next()) * 2.2 * std::exp(-t / s.noiseDecay);
        mix[i] = 0.8 * body + splash;
    }
    for (int b = 0; b < s.bubbles; ++b) {
        const double start = 0.06 + 0.07 * b;
        const double len = 0.045;
        const double baseHz = 500.0 + 180.0 * b + s.startHz * 0.5;
        double bp = 0.0;
        for (std::size_t i = std::size_t(start * kRate); i < n; ++i) {
            const double t = double(i) / kRate - start;
            if (t > len) break;
            bp += kTau * baseHz * (1.0 + 1.5 * t / len) / kRate;
            mix[i] += 0.25 * std::sin(bp) * std::sin(std::numbers::pi * t / len);
        }
    }
    HighPass(mix, 180.0);
    // A short fade so the end never clicks.
    const std::size_t fade = std::min<std::size_t>(n, std::size_t(0.01 * kRate));
    for (std::size_t i = 0; i < fade; ++i) mix[n - 1 - i] *= double(i) / double(fade);
    return ToPcm(mix, 0.9);
}

// The win fanfare, a brass note a piece: up the chord in quick steps, then the chord held
// (C5 E5 G5, C6 over a C major chord), then its bells.
class WinStingPieces : public PieceMaker {
  protected:
    int Count() const override { return 3 + 4 + 1; }
    void Make(int piece) override {
        if (piece < 3) {
            Brass(_mix, 0.11 * piece, 0.12, MidiHz(kRun[piece]), 0.25, 0.0);
        } else if (piece < 7) {
            Brass(_mix, 0.33, 1.17, MidiHz(kHeld[piece - 3]), 0.16, 0.004);
        } else {
            for (int i = 0; i < 4; ++i)
                Bell(_mix, 0.33 + 0.06 * i, 0.9, MidiHz(84 + 4 * (i % 2)), 0.15);
        }
    }
    std::vector<std::int16_t> Finish() override {
        FadeEnd(_mix, 0.3);
        return ToPcm(_mix, 0.85);
    }

  private:
    static constexpr int kRun[] = {72, 76, 79};
    static constexpr int kHeld[] = {72, 76, 79, 84};
    std::vector<double> _mix = std::vector<double>(At(1.5), 0.0);
};

}  // namespace

std::vector<std::int16_t> Shot(int variant) {
    const int count = int(std::size(kSplots));
    return MakeSplot(kSplots[((variant % count) + count) % count]);
}

std::unique_ptr<engine::SoundMaker> WinStingMaker() {
    return std::make_unique<WinStingPieces>();
}

std::vector<std::int16_t> Click() {
    // A short wooden pop: loud enough to be heard over the music, over before it is noticed.
    const std::size_t n = At(0.05);
    std::vector<double> mix(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.001);
        mix[i] = attack * (std::sin(kTau * 1500.0 * t) * std::exp(-t / 0.012) +
                           0.6 * std::sin(kTau * 750.0 * t) * std::exp(-t / 0.018));
    }
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.9);
}

std::vector<std::int16_t> Hit() {
    // A rubbery bonk: a pitch that drops fast, a knock under it and a slap of noise; pitched
    // where a small speaker still plays it.
    std::vector<double> mix(At(0.22), 0.0);
    Noise noise(53u);
    LowPass slap(3200.0);
    double phase = 0.0;
    double thump = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (480.0 + 620.0 * std::exp(-t / 0.018)) / kRate;
        thump += kTau * (220.0 + 180.0 * std::exp(-t / 0.02)) / kRate;
        const double attack = std::min(1.0, t / 0.0015);
        mix[i] = attack * (0.7 * std::sin(phase) * std::exp(-t / 0.06) +
                           0.45 * std::sin(thump) * std::exp(-t / 0.06) +
                           1.4 * slap.Run(noise.Next()) * std::exp(-t / 0.012));
    }
    HighPass(mix, 260.0);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.9);
}

std::vector<std::int16_t> Coin() {
    std::vector<double> mix(At(0.38), 0.0);
    Bell(mix, 0.0, 0.08, MidiHz(83), 0.8);   // B5...
    Bell(mix, 0.07, 0.31, MidiHz(88), 1.0);  // ...up to E6
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> Combo(int level) {
    level = std::clamp(level, 0, kComboLevels - 1);
    // An arpeggio up a major chord, three semitones higher for each level.
    const int root = 76 + 3 * level;
    const int notes[] = {root, root + 4, root + 7, root + 12};
    std::vector<double> mix(At(0.5), 0.0);
    for (int i = 0; i < 4; ++i)
        Bell(mix, 0.055 * i, i == 3 ? 0.5 - 0.055 * 3 : 0.16, MidiHz(notes[i]), i == 3 ? 0.9 : 0.7);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> Penalty() {
    // A police whistle: two short blasts of a trilling pea whistle with breath in it.
    std::vector<double> mix(At(0.5), 0.0);
    Noise noise(71u);
    LowPass breath(4000.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const bool first = t < 0.16;
        const double u = first ? t : t - 0.22;
        const double len = first ? 0.16 : 0.28;
        if (u < 0.0 || u > len) continue;
        const double env = std::min(1.0, u / 0.01) * std::min(1.0, (len - u) / 0.02);
        const double trill = 1.0 + 0.06 * std::sin(kTau * 28.0 * u);
        phase += kTau * 2350.0 * trill / kRate;
        mix[i] = env * (std::sin(phase) + 0.15 * breath.Run(noise.Next()));
    }
    return ToPcm(mix, 0.8);
}

std::vector<std::int16_t> SwatHit() {
    // An alarm buzz: two detuned sawtooths, pulsed, over a crash.
    std::vector<double> mix(At(0.6), 0.0);
    Noise noise(89u);
    LowPass crash(2500.0);
    // Rounds the saws' edges: a sharp edge is a peak that makes the buzz no louder.
    LowPass buzz(1800.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const double saw1 = 2.0 * std::fmod(220.0 * t, 1.0) - 1.0;
        const double saw2 = 2.0 * std::fmod(233.0 * t, 1.0) - 1.0;
        const double pulse = std::fmod(t, 0.2) < 0.15 ? 1.0 : 0.15;
        const double env = std::min(1.0, t / 0.005) * std::min(1.0, (0.6 - t) / 0.04);
        mix[i] = env * (0.5 * pulse * buzz.Run(saw1 + saw2) +
                        1.2 * crash.Run(noise.Next()) * std::exp(-t / 0.05));
    }
    HighPass(mix, 280.0);
    // Driven into a soft clip, as an alarm's little horn is: louder for the same peak.
    double peak = 0.0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    for (double& v : mix) v = std::tanh(2.5 * v / peak);
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> LoseSting() {
    // The sad trombone: G4, F#4, F4, then E4 held with a wide wobble. Quieter than the win's
    // fanfare: a lost level is no event to shout about.
    std::vector<double> mix(At(1.7), 0.0);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) Brass(mix, 0.3 * i, 0.28, MidiHz(notes[i]), 0.4, 0.0);
    Brass(mix, 0.9, 0.8, MidiHz(64), 0.4, 0.02);
    HighPass(mix, 250.0);
    FadeEnd(mix, 0.2);
    return ToPcm(mix, kLoseStingPeak);
}

}  // namespace brimble::ui::synth
