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

std::unique_ptr<engine::SoundMaker> MakeSplot(const SplotShape& s) {
    const auto n = std::size_t(s.length * kRate);
    auto sound = std::make_unique<PieceMaker>(n);
    std::vector<double>& mix = sound->Mix();
    sound->Loop(n, [&mix, s, noise = Noise(s.seed), wet = LowPass(s.noiseCutoff),
                    phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const double u = t / s.length;
        // The plop: a sine whose pitch sinks quickly, like something soft hitting the ground.
        const double hz = s.endHz + (s.startHz - s.endHz) * std::exp(-u * 9.0);
        phase += kTau * hz / kRate;
        const double attack = std::min(1.0, t / 0.002);
        const double body = std::sin(phase) * attack * std::exp(-u * 5.0);
        const double splash = wet.Run(noise.Next()) * 2.2 * std::exp(-t / s.noiseDecay);
        mix[i] = 0.8 * body + splash;
    });
    for (int b = 0; b < s.bubbles; ++b) {
        const double start = 0.06 + 0.07 * b;
        const double len = 0.045;
        const double baseHz = 500.0 + 180.0 * b + s.startHz * 0.5;
        // A bubble lasts `len`, or until the sound ends.
        const auto from = std::size_t(start * kRate);
        std::size_t to = from;
        while (to < n && !(double(to) / kRate - start > len)) ++to;
        sound->Loop(to - from, [&mix, from, start, len, baseHz, bp = 0.0](std::size_t k) mutable {
            const std::size_t i = from + k;
            const double t = double(i) / kRate - start;
            bp += kTau * baseHz * (1.0 + 1.5 * t / len) / kRate;
            mix[i] += 0.25 * std::sin(bp) * std::sin(std::numbers::pi * t / len);
        });
    }
    sound->HighPass(180.0);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.9);
    return sound;
}

}  // namespace

std::unique_ptr<engine::SoundMaker> Shot(int variant) {
    const int count = int(std::size(kSplots));
    return MakeSplot(kSplots[((variant % count) + count) % count]);
}

std::unique_ptr<engine::SoundMaker> WinSting() {
    // Up the chord in quick steps, then the chord held (C5 E5 G5, C6 over a C major chord),
    // then its bells.
    constexpr int kRun[] = {72, 76, 79};
    constexpr int kHeld[] = {72, 76, 79, 84};
    auto sound = std::make_unique<PieceMaker>(At(1.5));
    for (int i = 0; i < 3; ++i) sound->Brass(0.11 * i, 0.12, MidiHz(kRun[i]), 0.25, 0.0);
    for (int note : kHeld) sound->Brass(0.33, 1.17, MidiHz(note), 0.16, 0.004);
    for (int i = 0; i < 4; ++i) sound->Bell(0.33 + 0.06 * i, 0.9, MidiHz(84 + 4 * (i % 2)), 0.15);
    sound->FadeEnd(0.3);
    sound->ToPcm(0.85);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Click() {
    // A short wooden pop: loud enough to be heard over the music, over before it is noticed.
    const std::size_t n = At(0.05);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix()](std::size_t i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.001);
        mix[i] = attack * (std::sin(kTau * 1500.0 * t) * std::exp(-t / 0.012) +
                           0.6 * std::sin(kTau * 750.0 * t) * std::exp(-t / 0.018));
    });
    sound->FadeEnd(0.01);
    sound->ToPcm(0.9);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Hit() {
    // A rubbery bonk: a pitch that drops fast, a knock under it and a slap of noise; pitched
    // where a small speaker still plays it.
    const std::size_t n = At(0.22);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(53u), slap = LowPass(3200.0), phase = 0.0,
                    thump = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        phase += kTau * (480.0 + 620.0 * std::exp(-t / 0.018)) / kRate;
        thump += kTau * (220.0 + 180.0 * std::exp(-t / 0.02)) / kRate;
        const double attack = std::min(1.0, t / 0.0015);
        mix[i] = attack * (0.7 * std::sin(phase) * std::exp(-t / 0.06) +
                           0.45 * std::sin(thump) * std::exp(-t / 0.06) +
                           1.4 * slap.Run(noise.Next()) * std::exp(-t / 0.012));
    });
    sound->HighPass(260.0);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.9);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Coin() {
    auto sound = std::make_unique<PieceMaker>(At(0.38));
    sound->Bell(0.0, 0.08, MidiHz(83), 0.8);   // B5...
    sound->Bell(0.07, 0.31, MidiHz(88), 1.0);  // ...up to E6
    sound->FadeEnd(0.01);
    sound->ToPcm(0.85);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Combo(int level) {
    level = std::clamp(level, 0, kComboLevels - 1);
    // An arpeggio up a major chord, three semitones higher for each level.
    const int root = 76 + 3 * level;
    const int notes[] = {root, root + 4, root + 7, root + 12};
    auto sound = std::make_unique<PieceMaker>(At(0.5));
    for (int i = 0; i < 4; ++i)
        sound->Bell(0.055 * i, i == 3 ? 0.5 - 0.055 * 3 : 0.16, MidiHz(notes[i]),
                    i == 3 ? 0.9 : 0.7);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.85);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Penalty() {
    // A police whistle: two short blasts of a trilling pea whistle with breath in it.
    const std::size_t n = At(0.5);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(71u), breath = LowPass(4000.0),
                    phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const bool first = t < 0.16;
        const double u = first ? t : t - 0.22;
        const double len = first ? 0.16 : 0.28;
        if (u < 0.0 || u > len) return;
        const double env = std::min(1.0, u / 0.01) * std::min(1.0, (len - u) / 0.02);
        const double trill = 1.0 + 0.06 * std::sin(kTau * 28.0 * u);
        phase += kTau * 2350.0 * trill / kRate;
        mix[i] = env * (std::sin(phase) + 0.15 * breath.Run(noise.Next()));
    });
    sound->ToPcm(0.8);
    return sound;
}

std::unique_ptr<engine::SoundMaker> SwatHit() {
    // An alarm buzz: two detuned sawtooths, pulsed, over a crash.
    const std::size_t n = At(0.6);
    auto sound = std::make_unique<PieceMaker>(n);
    // The buzz's low-pass rounds the saws' edges: a sharp edge is a peak that makes the buzz
    // no louder.
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(89u), crash = LowPass(2500.0),
                    buzz = LowPass(1800.0)](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const double saw1 = 2.0 * std::fmod(220.0 * t, 1.0) - 1.0;
        const double saw2 = 2.0 * std::fmod(233.0 * t, 1.0) - 1.0;
        const double pulse = std::fmod(t, 0.2) < 0.15 ? 1.0 : 0.15;
        const double env = std::min(1.0, t / 0.005) * std::min(1.0, (0.6 - t) / 0.04);
        mix[i] = env * (0.5 * pulse * buzz.Run(saw1 + saw2) +
                        1.2 * crash.Run(noise.Next()) * std::exp(-t / 0.05));
    });
    sound->HighPass(280.0);
    // Driven into a soft clip, as an alarm's little horn is: louder for the same peak.
    sound->SoftClip(2.5);
    sound->ToPcm(0.85);
    return sound;
}

std::unique_ptr<engine::SoundMaker> LoseSting() {
    // The sad trombone: G4, F#4, F4, then E4 held with a wide wobble. Quieter than the win's
    // fanfare: a lost level is no event to shout about.
    auto sound = std::make_unique<PieceMaker>(At(1.7));
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) sound->Brass(0.3 * i, 0.28, MidiHz(notes[i]), 0.4, 0.0);
    sound->Brass(0.9, 0.8, MidiHz(64), 0.4, 0.02);
    sound->HighPass(250.0);
    sound->FadeEnd(0.2);
    sound->ToPcm(kLoseStingPeak);
    return sound;
}

}  // namespace brimble::ui::synth
