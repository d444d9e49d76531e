#include "ui/fx/synth/CueSynth.h"

#include <algorithm>
#include <cmath>

#include "ui/fx/synth/SynthKit.h"

namespace brimble::ui::synth {

std::vector<std::int16_t> Star(int index) {
    // G5, C6, E6: up the chord, one note a star, with a sparkle an octave over it.
    constexpr int kNotes[] = {79, 84, 88};
    const int note = kNotes[std::clamp(index, 0, 2)];
    std::vector<double> mix(At(0.45), 0.0);
    Bell(mix, 0.0, 0.45, MidiHz(note), 1.0);
    Bell(mix, 0.03, 0.25, MidiHz(note + 12), 0.35);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.8);
}

std::vector<std::int16_t> Tick() {
    std::vector<double> mix(At(0.035), 0.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        mix[i] = std::min(1.0, t / 0.0005) * std::sin(kTau * 2600.0 * t) * std::exp(-t / 0.006);
    }
    FadeEnd(mix, 0.005);
    return ToPcm(mix, 0.7);
}

std::vector<std::int16_t> NotReady() {
    // Dull on purpose, but pitched where a phone still plays it.
    std::vector<double> mix(At(0.09), 0.0);
    Noise noise(101u);
    LowPass dull(900.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (330.0 + 120.0 * std::exp(-t / 0.01)) / kRate;
        mix[i] = std::min(1.0, t / 0.001) * (std::sin(phase) * std::exp(-t / 0.025) +
                                             0.8 * dull.Run(noise.Next()) * std::exp(-t / 0.01));
    }
    HighPass(mix, 250.0);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.8);
}

std::vector<std::int16_t> Reloaded() {
    std::vector<double> mix(At(0.08), 0.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const double second = t - 0.035;
        double v = std::sin(kTau * 1700.0 * t) * std::exp(-t / 0.006);
        if (second >= 0.0) v += std::sin(kTau * 2300.0 * second) * std::exp(-second / 0.008);
        mix[i] = std::min(1.0, t / 0.0005) * v;
    }
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.6);
}

std::vector<std::int16_t> Splat() {
    std::vector<double> mix(At(0.2), 0.0);
    Noise noise(113u);
    LowPass wet(1400.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        phase += kTau * (260.0 + 300.0 * std::exp(-t / 0.02)) / kRate;
        mix[i] = std::min(1.0, t / 0.002) * (0.5 * std::sin(phase) * std::exp(-t / 0.04) +
                                             1.6 * wet.Run(noise.Next()) * std::exp(-t / 0.035));
    }
    HighPass(mix, 220.0);
    FadeEnd(mix, 0.02);
    return ToPcm(mix, 0.75);
}

std::vector<std::int16_t> Whoosh() {
    // Noise through a low-pass that opens and closes again, swelling and fading.
    constexpr double kLength = 0.4;
    std::vector<double> mix(At(kLength), 0.0);
    Noise noise(127u);
    double low = 0.0;
    double lower = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const double u = t / kLength;
        const double cutoff = 500.0 + 2500.0 * std::sin(std::numbers::pi * u);
        const double a = 1.0 - std::exp(-kTau * cutoff / kRate);
        low += a * (noise.Next() - low);
        lower += 0.02 * (low - lower);
        mix[i] = (low - lower) * std::pow(std::sin(std::numbers::pi * u), 2.0);
    }
    HighPass(mix, 300.0);
    return ToPcm(mix, 0.7);
}

std::vector<std::int16_t> Swoop() {
    constexpr double kLength = 0.22;
    std::vector<double> mix(At(kLength), 0.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const double u = t / kLength;
        phase += kTau * (520.0 + 480.0 * std::sin(std::numbers::pi * u)) / kRate;
        const double v = std::sin(phase) + 0.25 * std::sin(2.0 * phase);
        mix[i] = v * std::sin(std::numbers::pi * u);
    }
    return ToPcm(mix, 0.6);
}

std::vector<std::int16_t> Zombie() {
    // A groan that sinks and wobbles, with breath in it.
    std::vector<double> mix(At(0.6), 0.0);
    Brass(mix, 0.0, 0.6, 330.0, 0.5, 0.04);
    Noise noise(131u);
    LowPass breath(1800.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        mix[i] = mix[i] * (1.0 - 0.4 * t) + 0.25 * breath.Run(noise.Next()) * std::exp(-t / 0.2);
    }
    HighPass(mix, 260.0);
    FadeEnd(mix, 0.1);
    return ToPcm(mix, 0.8);
}

std::vector<std::int16_t> Warning() {
    std::vector<double> mix(At(0.3), 0.0);
    for (double start : {0.0, 0.15}) Bell(mix, start, 0.13, MidiHz(81), 0.8);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.6);
}

}  // namespace brimble::ui::synth
