#include "ui/fx/synth/SynthKit.h"

#include <algorithm>

namespace brimble::ui::synth {

double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::size_t At(double seconds) {
    return std::size_t(std::llround(seconds * kRate));
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& mix, double peak) {
    double maxAbs = 0.0;
    for (double v : mix) maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = maxAbs > 0.0 ? peak * 32767.0 / maxAbs : 0.0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(mix[i] * gain, -32767.0, 32767.0)));
    return out;
}

void HighPass(std::vector<double>& mix, double cutoffHz) {
    for (int pass = 0; pass < 2; ++pass) {
        LowPass low(cutoffHz);
        for (double& v : mix) v -= low.Run(v);
    }
}

void FadeEnd(std::vector<double>& mix, double seconds) {
    const std::size_t n = mix.size();
    const std::size_t fade = std::min<std::size_t>(n, At(seconds));
    for (std::size_t i = 0; i < fade; ++i) mix[n - 1 - i] *= double(i) / double(fade);
}

void Bell(std::vector<double>& mix, double start, double length, double hz, double level) {
    const std::size_t from = At(start);
    const std::size_t n = std::min(At(length), mix.size() > from ? mix.size() - from : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / (length * 0.35)) *
                           std::min(1.0, (length - t) / 0.01);
        const double v =
            std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / 0.05);
        mix[from + i] += level * env * v;
    }
}

void Brass(std::vector<double>& mix, double start, double length, double hz, double level,
           double wobble) {
    const std::size_t from = At(start);
    const std::size_t n = std::min(At(length), mix.size() > from ? mix.size() - from : 0);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.05);
        phase +=
            kTau * hz * (1.0 + wobble * std::sin(kTau * 5.0 * t) * std::min(1.0, t / 0.2)) / kRate;
        double v = 0.0;
        for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / h;
        mix[from + i] += level * env * v;
    }
}

}  // namespace brimble::ui::synth
