/*
 * Describes short cues as recipes for a PieceMaker. Each function queues its notes or a per-sample
 * loop, then any filter and fade, and last ToPcm; the samples themselves are made later, piece by
 * piece, as the maker is stepped. The order matters, because each step works on the mix that the
 * earlier ones left. The loops refer to the maker's own mix, which stays valid when the returned
 * pointer is moved, and hold their other state by value.
 */
#include "ui/fx/synth/CueSynth.h"

#include <algorithm>
#include <cmath>

#include "ui/fx/synth/SynthKit.h"

namespace brimble::ui::synth {

std::unique_ptr<engine::SoundMaker> Star(int index) {
    // G5, C6, E6: up the chord, one note a star, with a sparkle an octave over it.
    constexpr int kNotes[] = {79, 84, 88};
    // Index 5 is clamped to 2 and plays note 88, with its sparkle at note 100.
    const int note = kNotes[std::clamp(index, 0, 2)];
    auto sound = std::make_unique<PieceMaker>(At(0.45));
    sound->Bell(0.0, 0.45, MidiHz(note), 1.0);
    sound->Bell(0.03, 0.25, MidiHz(note + 12), 0.35);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.8);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Tick() {
    const std::size_t n = At(0.035);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix()](std::size_t i) {
        const double t = double(i) / kRate;
        // The decay leaves about 0.3% of the level after 35 ms, so the tick is practically over
        // when the fade comes.
        mix[i] = std::min(1.0, t / 0.0005) * std::sin(kTau * 2600.0 * t) * std::exp(-t / 0.006);
    });
    sound->FadeEnd(0.005);
    sound->ToPcm(0.7);
    return sound;
}

std::unique_ptr<engine::SoundMaker> NotReady() {
    // Dull on purpose, but pitched where a phone still plays it.
    const std::size_t n = At(0.09);
    auto sound = std::make_unique<PieceMaker>(n);
    // The noise, filter and phase live inside the loop and carry over from one sample to the next,
    // so the samples must be made once each and in order.
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(101u), dull = LowPass(900.0),
                    phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        // The phase is summed up sample by sample because the pitch moves, from 450 Hz down
        // towards 330 Hz. Multiplying the changing pitch by `t` would bend it wrongly.
        phase += kTau * (330.0 + 120.0 * std::exp(-t / 0.01)) / kRate;
        mix[i] = std::min(1.0, t / 0.001) * (std::sin(phase) * std::exp(-t / 0.025) +
                                             0.8 * dull.Run(noise.Next()) * std::exp(-t / 0.01));
    });
    sound->HighPass(250.0);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.8);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Reloaded() {
    const std::size_t n = At(0.08);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix()](std::size_t i) {
        const double t = double(i) / kRate;
        const double second = t - 0.035;
        double v = std::sin(kTau * 1700.0 * t) * std::exp(-t / 0.006);
        // The second click starts 35 ms in. Without the check its decay would run backwards before
        // that and begin about 79 times too loud.
        if (second >= 0.0) v += std::sin(kTau * 2300.0 * second) * std::exp(-second / 0.008);
        mix[i] = std::min(1.0, t / 0.0005) * v;
    });
    sound->FadeEnd(0.01);
    sound->ToPcm(0.6);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Splat() {
    const std::size_t n = At(0.2);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(113u), wet = LowPass(1400.0),
                    phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        // The pitch sinks from 560 Hz towards 260 Hz.
        phase += kTau * (260.0 + 300.0 * std::exp(-t / 0.02)) / kRate;
        mix[i] = std::min(1.0, t / 0.002) * (0.5 * std::sin(phase) * std::exp(-t / 0.04) +
                                             1.6 * wet.Run(noise.Next()) * std::exp(-t / 0.035));
    });
    sound->HighPass(220.0);
    sound->FadeEnd(0.02);
    sound->ToPcm(0.75);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Whoosh() {
    // Noise through a low-pass that opens and closes again, swelling and fading.
    constexpr double kLength = 0.4;
    const std::size_t n = At(kLength);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(127u), low = 0.0,
                    lower = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const double u = t / kLength;
        // The cutoff goes from 500 Hz to 3000 Hz halfway through, at 0.2 s, and back.
        const double cutoff = 500.0 + 2500.0 * std::sin(std::numbers::pi * u);
        // Turns the cutoff into the share of the remaining distance that `low` covers in one
        // sample, between 0 and 1.
        const double a = 1.0 - std::exp(-kTau * cutoff / kRate);
        low += a * (noise.Next() - low);
        lower += 0.02 * (low - lower);
        // Taking away the slower follower `lower` removes the deep part of the noise. The squared
        // half sine is zero at both ends, so no FadeEnd is needed.
        mix[i] = (low - lower) * std::pow(std::sin(std::numbers::pi * u), 2.0);
    });
    sound->HighPass(300.0);
    sound->ToPcm(0.7);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Swoop() {
    constexpr double kLength = 0.22;
    const std::size_t n = At(kLength);
    auto sound = std::make_unique<PieceMaker>(n);
    sound->Loop(n, [&mix = sound->Mix(), phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const double u = t / kLength;
        // Glides from 520 Hz up to 1000 Hz at the middle and back down.
        phase += kTau * (520.0 + 480.0 * std::sin(std::numbers::pi * u)) / kRate;
        const double v = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        mix[i] = v * std::sin(std::numbers::pi * u);
    });
    sound->ToPcm(0.6);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Zombie() {
    // A groan that sinks and wobbles, with breath in it.
    const std::size_t n = At(0.6);
    auto sound = std::make_unique<PieceMaker>(n);
    // The wobble of 0.04 swings the pitch 4% either way, roughly 317 to 343 Hz.
    sound->Brass(0.0, 0.6, 330.0, 0.5, 0.04);
    sound->Loop(n, [&mix = sound->Mix(), noise = Noise(131u),
                    breath = LowPass(1800.0)](std::size_t i) mutable {
        const double t = double(i) / kRate;
        // Reworks the brass already in the mix, so this loop has to be queued after it. The note
        // sinks to 0.76 of its level by 0.6 s, while the breath dies away much sooner.
        mix[i] = mix[i] * (1.0 - 0.4 * t) + 0.25 * breath.Run(noise.Next()) * std::exp(-t / 0.2);
    });
    sound->HighPass(260.0);
    sound->FadeEnd(0.1);
    sound->ToPcm(0.8);
    return sound;
}

std::unique_ptr<engine::SoundMaker> Warning() {
    auto sound = std::make_unique<PieceMaker>(At(0.3));
    // Each beep lasts 0.13 s and they start 0.15 s apart, which leaves a 20 ms gap between them.
    for (double start : {0.0, 0.15}) sound->Bell(start, 0.13, MidiHz(81), 0.8);
    sound->FadeEnd(0.01);
    sound->ToPcm(0.6);
    return sound;
}

}  // namespace brimble::ui::synth
