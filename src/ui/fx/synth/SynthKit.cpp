/*
 * Makes a sound as a queue of runs over one mix of doubles, so that the work can be spread over
 * many calls. The constructor, the notes and the finishing effects queue their work, and Step
 * carries it out in that order, keeping its place between calls. Values that depend on earlier
 * runs, such as the loudest sample, are therefore read inside a run and not while queueing. ToPcm
 * comes last, since it turns the mix into 16-bit samples and empties it.
 */
#include "ui/fx/synth/SynthKit.h"

#include <algorithm>
#include <limits>

namespace brimble::ui::synth {

namespace {
// How many samples of the kit's own loops cost a piece as much as a sample of a note.
constexpr std::size_t kZeroingSpeed = 16;
constexpr std::size_t kScanSpeed = 16;
constexpr std::size_t kFadeSpeed = 8;
constexpr std::size_t kFilterSpeed = 4;
constexpr std::size_t kPcmSpeed = 4;
}  // namespace

// Note 69 is 440 Hz and twelve notes double it, so note 81 is 880 Hz.
double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::size_t At(double seconds) {
    // Rounding keeps a product that falls just short of a whole number from losing a sample.
    return std::size_t(std::llround(seconds * kRate));
}

PieceMaker::PieceMaker(std::size_t length) : _length(length) {
    Stretches(length, kZeroingSpeed, [this](std::size_t from, std::size_t to) {
        // Reserving first lets the mix grow piece by piece without copying what is there.
        if (from == 0) _mix.reserve(_length);
        _mix.resize(to, 0.0);
    });
}

PieceMaker::~PieceMaker() = default;

void PieceMaker::Add(std::unique_ptr<Run> run) {
    _runs.push_back(std::move(run));
}

// Does one piece of work and returns true once the queue is finished. The budget counts samples of
// a note, and a faster run gets `speed` samples for each. With 1000 left, a run of 3000 samples at
// speed 4 is finished for 750, and the next run gets the other 250.
bool PieceMaker::Step() {
    std::size_t budget = _pieceSamples;
    while (_run < _runs.size() && budget > 0) {
        Run& run = *_runs[_run];
        const std::size_t speed = run.Speed();
        // The division guards against overflow: if budget times speed would not fit, the whole run
        // is allowed.
        const std::size_t most =
            budget > std::numeric_limits<std::size_t>::max() / speed ? run.Count() : budget * speed;
        const std::size_t to = _at + std::min(run.Count() - _at, most);
        run.Make(_at, to);
        // The cost is rounded up, so a part-used unit counts as one, and capped so that the
        // unsigned budget cannot wrap below zero.
        budget -= std::min(budget, (to - _at + speed - 1) / speed);
        _at = to;
        if (_at == run.Count()) {
            ++_run;
            _at = 0;
        }
    }
    return _run == _runs.size();
}

void PieceMaker::FindLoudest() {
    Stretches(_length, kScanSpeed, [this](std::size_t from, std::size_t to) {
        // SoftClip and ToPcm each queue a scan, so every scan has to start afresh.
        if (from == 0) _loudest = 0.0;
        for (std::size_t i = from; i < to; ++i) _loudest = std::max(_loudest, std::abs(_mix[i]));
    });
}

void PieceMaker::ToPcm(double peak) {
    FindLoudest();
    Stretches(_length, kPcmSpeed,
              [this, peak, gain = 0.0](std::size_t from, std::size_t to) mutable {
                  if (from == 0) {
                      // Worked out in the first piece, when the scan queued before it is done. A
                      // peak of 0.8 brings the loudest sample to about 26214; a silent mix gets
                      // gain 0 instead of a division by zero.
                      gain = _loudest > 0.0 ? peak * 32767.0 / _loudest : 0.0;
                      _pcm.reserve(_length);
                  }
                  for (std::size_t i = from; i < to; ++i)
                      _pcm.push_back(
                          std::int16_t(std::lround(std::clamp(_mix[i] * gain, -32767.0, 32767.0))));
                  if (to == _length) _mix = {};
              });
}

void PieceMaker::SoftClip(double drive) {
    FindLoudest();
    Stretches(_length, 1, [this, drive](std::size_t from, std::size_t to) {
        // With a drive of 2.5 the loudest sample becomes 0.99 and one half as loud 0.85, which
        // raises the quiet parts against the peak.
        for (std::size_t i = from; i < to; ++i) _mix[i] = std::tanh(drive * _mix[i] / _loudest);
    });
}

void PieceMaker::HighPass(double cutoffHz) {
    // Each pass subtracts what its own fresh low-pass lets through; the second makes the cut
    // steeper.
    for (int pass = 0; pass < 2; ++pass)
        Stretches(_length, kFilterSpeed,
                  [this, low = LowPass(cutoffHz)](std::size_t from, std::size_t to) mutable {
                      for (std::size_t i = from; i < to; ++i) _mix[i] -= low.Run(_mix[i]);
                  });
}

void PieceMaker::FadeEnd(double seconds) {
    const std::size_t n = _length;
    const std::size_t fade = std::min<std::size_t>(n, At(seconds));
    Stretches(fade, kFadeSpeed, [this, n, fade](std::size_t from, std::size_t to) {
        // Counts back from the end, so the very last sample becomes 0. A fade of four samples
        // multiplies by 0.75, 0.5, 0.25 and 0.
        for (std::size_t i = from; i < to; ++i) _mix[n - 1 - i] *= double(i) / double(fade);
    });
}

void PieceMaker::Bell(double start, double length, double hz, double level) {
    const std::size_t from = At(start);
    // A note is cut off at the end of the mix. One that starts past it gets no samples, where a
    // plain unsigned subtraction would wrap round.
    const std::size_t n = std::min(At(length), _length > from ? _length - from : 0);
    Loop(n, [this, from, length, hz, level](std::size_t i) {
        const double t = double(i) / kRate;
        // A 3 ms rise and a 10 ms closing ramp keep the note from clicking, with the decay scaled
        // to its length.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / (length * 0.35)) *
                           std::min(1.0, (length - t) / 0.01);
        // The overtone at 2.76 times the pitch is no whole multiple, which sounds metallic, and it
        // fades within the first moments.
        const double v =
            std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / 0.05);
        _mix[from + i] += level * env * v;
    });
}

void PieceMaker::Brass(double start, double length, double hz, double level, double wobble) {
    const std::size_t from = At(start);
    const std::size_t n = std::min(At(length), _length > from ? _length - from : 0);
    Loop(n, [this, from, length, hz, level, wobble, phase = 0.0](std::size_t i) mutable {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.05);
        // Summing the phase keeps the wave unbroken while the pitch wobbles five times a second,
        // reaching its full width after 0.2 s.
        phase +=
            kTau * hz * (1.0 + wobble * std::sin(kTau * 5.0 * t) * std::min(1.0, t / 0.2)) / kRate;
        double v = 0.0;
        // Six harmonics, each weaker in proportion to its number, come close to a sawtooth.
        for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / h;
        _mix[from + i] += level * env * v;
    });
}

}  // namespace brimble::ui::synth
