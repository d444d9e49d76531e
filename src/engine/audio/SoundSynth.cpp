/*
 * Computes the game's sounds from sines, simple waveforms and filtered noise, with no recorded
 * material. Each sound is summed as doubles in a buffer, shaped by envelopes, then scaled to
 * 16-bit by ToPcm. SoundSynth::Make picks the generator by id. The theme and the win sting are
 * built by Pieces objects that a Maker advances one step at a time, and their whole versions run
 * such a Maker to its end; for other ids a Maker calls Make in a single step. Noise seeds are
 * fixed, so a sound comes out the same each time.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace brimble::engine {

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTau = 2.0 * std::numbers::pi;

// An id listed here also needs its branch in Make: without one it counts as known but yields a
// clip with no samples.
constexpr std::array<std::string_view, 15> kIds = {
    "shot_0",  "shot_1",  "shot_2",  "main_theme", "ui_click", "hit",       "coin",      "combo_0",
    "combo_1", "combo_2", "combo_3", "penalty",    "swat_hit", "win_sting", "lose_sting"};
constexpr int kComboLevels = 4;

// Our own noise source: the game's Random must not move when a sound is made.
class Noise {
  public:
    // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // The state runs from 1 to 2^32 - 1, so the result lies strictly between -1 and 1.
        return double(_state) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t _state;
};

// A one-pole low-pass, enough to turn white noise into a wet, dull splash.
class LowPass {
  public:
    // The share of the remaining distance covered per sample: a higher cutoff brings it nearer 1,
    // so the output follows the input more closely.
    explicit LowPass(double cutoffHz) : _a(1.0 - std::exp(-kTau * cutoffHz / kRate)) {}
    double Run(double x) { return _y += _a * (x - _y); }

  private:
    double _a;
    double _y = 0.0;
};

// Equal temperament around note 69 at 440 Hz: twelve notes up doubles the pitch, so 81 gives 880
// Hz and 57 gives 220 Hz.
double MidiHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Scales the whole mix so that its loudest sample lands on `peak` of full scale: 0.9 puts it at
// about 29490. Levels inside a mix therefore matter relative to one another, not absolutely. A
// silent or empty mix gets gain 0 rather than a division by zero.
std::vector<std::int16_t> ToPcm(const std::vector<double>& mix, double peak) {
    double maxAbs = 0.0;
    for (double v : mix) maxAbs = std::max(maxAbs, std::abs(v));
    const double gain = maxAbs > 0.0 ? peak * 32767.0 / maxAbs : 0.0;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(mix[i] * gain, -32767.0, 32767.0)));
    return out;
}

// --- the drop sounds ---------------------------------------------------------------------

struct SplotShape {
    double length;       // seconds
    double startHz;      // the plop's pitch falls from here...
    double endHz;        // ...to here
    double noiseCutoff;  // how bright the wet part is
    double noiseDecay;   // seconds
    int bubbles;         // small rising blips after the impact
    std::uint32_t seed;
};

// Shot picks a row by variant, and Make accepts the ids shot_0 to shot_2, so a new row needs that
// range and kIds widened as well.
constexpr SplotShape kSplots[] = {
    {0.26, 320.0, 70.0, 1800.0, 0.05, 1, 11u},
    {0.32, 240.0, 55.0, 1200.0, 0.07, 2, 23u},
    {0.20, 420.0, 95.0, 2600.0, 0.04, 1, 37u},
};

std::vector<std::int16_t> MakeSplot(const SplotShape& s) {
    const auto n = std::size_t(s.length * kRate);
    std::vector<double> mix(n, 0.0);
    Noise noise(s.seed);
    LowPass wet(s.noiseCutoff);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // Runs from 0 to 1 over the sound, so pitch and body stretch with its length, while the
        // splash decays in plain seconds.
        const double u = t / s.length;
        // The plop: a sine whose pitch sinks quickly, like something soft hitting the ground.
        const double hz = s.endHz + (s.startHz - s.endHz) * std::exp(-u * 9.0);
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the time would bend the sweep. With the first shape the pitch starts at 320 Hz and is
        // near 172 Hz a tenth of the way in.
        phase += kTau * hz / kRate;
        const double attack = std::min(1.0, t / 0.002);
        const double body = std::sin(phase) * attack * std::exp(-u * 5.0);
        const double splash = wet.Run(noise.Next()) * 2.2 * std::exp(-t / s.noiseDecay);
        mix[i] = 0.8 * body + splash;
    }
    for (int b = 0; b < s.bubbles; ++b) {
        // Bubbles start 0.07 s apart and last 0.045 s, so they do not overlap: the second shape
        // has them at 0.06 s and 0.13 s.
        const double start = 0.06 + 0.07 * b;
        const double len = 0.045;
        const double baseHz = 500.0 + 180.0 * b + s.startHz * 0.5;
        double bp = 0.0;
        for (std::size_t i = std::size_t(start * kRate); i < n; ++i) {
            const double t = double(i) / kRate - start;
            if (t > len) break;
            // The pitch climbs to 2.5 times its base over the bubble: with the first shape from
            // 660 Hz to 1650 Hz.
            bp += kTau * baseHz * (1.0 + 1.5 * t / len) / kRate;
            // Half a sine over the bubble's length brings it in and out at zero, so it adds no
            // click.
            mix[i] += 0.25 * std::sin(bp) * std::sin(std::numbers::pi * t / len);
        }
    }
    // A short fade so the end never clicks.
    const std::size_t fade = std::min<std::size_t>(n, std::size_t(0.01 * kRate));
    for (std::size_t i = 0; i < fade; ++i) mix[n - 1 - i] *= double(i) / double(fade);
    return ToPcm(mix, 0.9);
}

// --- the theme -----------------------------------------------------------------------------

constexpr double kBeat = 0.5;  // 120 beats a minute
// Sixteen bars of four half-second beats make a loop of 32 seconds. The melody and chord tables
// have one row or entry per bar.
constexpr int kBars = 16;
constexpr int kEighthsPerBar = 8;
// Hold and rest are both negative, so a single test for `note < 0` skips them; real notes must
// stay at 0 or above.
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
    // The length must be above zero, because Add takes the position modulo it.
    explicit LoopMix(std::size_t length) : _mix(length, 0.0) {}
    void Add(std::size_t at, double value) { _mix[at % _mix.size()] += value; }
    const std::vector<double>& Samples() const { return _mix; }
    std::size_t Length() const { return _mix.size(); }

  private:
    std::vector<double> _mix;
};

// Rounds to the nearest sample, so a time that floating point puts a hair below a whole sample
// does not lose one.
std::size_t At(double seconds) {
    return std::size_t(std::llround(seconds * kRate));
}

// Soft lead: a few odd harmonics (a rounded square) with a gentle vibrato.
void Lead(LoopMix& mix, double start, double length, int note) {
    const double hz = MidiHz(note);
    const double release = 0.06;
    // The release comes on top of the length. An eighth in the theme is held for 0.23 s and fades
    // until 0.29 s, which overlaps the next note at 0.25 s slightly and joins the two.
    const std::size_t n = At(length + release);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        double env = std::min(1.0, t / 0.008);
        // After the attack the level sinks from full towards 60%, which gives the note a plucked
        // front and a steady body.
        env *= 0.6 + 0.4 * std::exp(-t / 0.09);
        if (t > length) env *= std::max(0.0, 1.0 - (t - length) / release);
        // The vibrato sways the pitch by 0.4% either way, 5.5 times a second. It goes into the
        // phase sum, so the harmonics below sway with it.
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
        // Three factors: a 5 ms attack against a click, the decay of a plucked string, and a ramp
        // over the last 20 ms that reaches zero at the note's length.
        const double env =
            std::min(1.0, t / 0.005) * std::exp(-t / 0.22) * std::min(1.0, (length - t) / 0.02);
        // The pitch is constant here, so the phase can come straight from the time.
        const double p = kTau * hz * t;
        mix.Add(At(start) + i, 0.3 * env * (std::sin(p) + 0.35 * std::sin(2 * p)));
    }
}

void Stab(LoopMix& mix, double start, const Chord& chord) {
    const int third = chord.minor ? 3 : 4;
    // The triad sits two octaves above the bass root: 48 major gives 72, 76 and 79, and 45 minor
    // gives 69, 72 and 76.
    const int notes[] = {chord.root + 24, chord.root + 24 + third, chord.root + 31};
    const std::size_t n = At(0.14);
    for (int note : notes) {
        const double hz = MidiHz(note);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.045);
            // A triangle wave: bright but not harsh.
            const double x = std::fmod(hz * t, 1.0);
            // Maps the position in the cycle to 1 at its start, 0 after a quarter, -1 at the
            // middle and back to 1 at the end.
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
        // The pitch drops from 145 Hz towards 45 Hz within a few hundredths of a second, which
        // makes the thud.
        phase += kTau * (45.0 + 100.0 * std::exp(-t / 0.03)) / kRate;
        mix.Add(At(start) + i, 0.45 * std::sin(phase) * std::exp(-t / 0.07));
    }
}

// The noise source is the caller's and moves on with each hit, so successive hits differ, while
// the filter starts afresh.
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
        // Taking the low-passed noise away from the same noise leaves its high part. Both uses
        // need the one value drawn above; a second draw would not cancel the lows.
        mix.Add(At(start) + i, level * (white - low.Run(white)) * std::exp(-t / 0.012));
    }
}

// --- the effects ---------------------------------------------------------------------------

// A struck bell or glass: a sine with a quieter, quicker-dying inharmonic partial.
void Bell(std::vector<double>& mix, double start, double length, double hz, double level) {
    const std::size_t from = At(start);
    // Cuts the bell off at the end of the buffer; a start at or past the end adds nothing and
    // avoids an unsigned wrap in the subtraction.
    const std::size_t n = std::min(At(length), mix.size() > from ? mix.size() - from : 0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // The decay follows the length, leaving about 6% at the end, and the last 10 ms take that
        // to zero.
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / (length * 0.35)) *
                           std::min(1.0, (length - t) / 0.01);
        const double v =
            std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / 0.05);
        mix[from + i] += level * env * v;
    }
}

// A brassy note: a few harmonics of a sawtooth, with a slow swell and an optional wobble.
void Brass(std::vector<double>& mix, double start, double length, double hz, double level,
           double wobble) {
    const std::size_t from = At(start);
    const std::size_t n = std::min(At(length), mix.size() > from ? mix.size() - from : 0);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (length - t) / 0.05);
        // The wobble grows over the first 0.2 s, so a note begins on its true pitch. A wobble of
        // 0.02 sways it by 2% either way, five times a second.
        phase +=
            kTau * hz * (1.0 + wobble * std::sin(kTau * 5.0 * t) * std::min(1.0, t / 0.2)) / kRate;
        double v = 0.0;
        // A sawtooth holds harmonic h at 1/h of the first one's strength; stopping at six keeps
        // the tone mellow.
        for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / h;
        mix[from + i] += level * env * v;
    }
}

// Ramps the end linearly down to exactly zero: with a fade of 100 samples the last is multiplied
// by 0 and the one before by 0.01. A buffer shorter than the fade is ramped over its whole length.
void FadeEnd(std::vector<double>& mix, double seconds) {
    const std::size_t n = mix.size();
    const std::size_t fade = std::min<std::size_t>(n, At(seconds));
    for (std::size_t i = 0; i < fade; ++i) mix[n - 1 - i] *= double(i) / double(fade);
}

}  // namespace

std::span<const std::string_view> SoundSynth::Ids() {
    // The list is a constant with static storage, so the span stays valid for the whole run.
    return kIds;
}

bool SoundSynth::Knows(std::string_view id) {
    return std::find(kIds.begin(), kIds.end(), id) != kIds.end();
}

// Runs the generator for `id` to completion before returning. An unknown id gives a clip that
// carries the name but no samples.
AudioClip SoundSynth::Make(std::string_view id) {
    std::string name(id);
    if (id == "main_theme") return AudioClip(name, MainTheme());
    if (id == "ui_click") return AudioClip(name, Click());
    if (id == "hit") return AudioClip(name, Hit());
    if (id == "coin") return AudioClip(name, Coin());
    if (id == "penalty") return AudioClip(name, Penalty());
    if (id == "swat_hit") return AudioClip(name, SwatHit());
    if (id == "win_sting") return AudioClip(name, WinSting());
    if (id == "lose_sting") return AudioClip(name, LoseSting());
    // The length is checked before the digit is read, so combo_ without a digit or with two falls
    // through to the clip with no samples.
    if (id.size() == 7 && id.starts_with("combo_") && id[6] >= '0' && id[6] < '0' + kComboLevels)
        return AudioClip(name, Combo(id[6] - '0'));
    if (id.size() == 6 && id.starts_with("shot_") && id[5] >= '0' && id[5] <= '2')
        return AudioClip(name, Shot(id[5] - '0'));
    return AudioClip(name);
}

std::vector<std::int16_t> SoundSynth::Shot(int variant) {
    const int count = int(std::size(kSplots));
    // Wraps any number onto a row, negative ones too: 4 gives row 1, and -1 gives -1 + 3 = 2,
    // where a single remainder would index before the array.
    return MakeSplot(kSplots[((variant % count) + count) % count]);
}

// A sound made a piece at a time: the pieces in order, then the finish.
struct SoundSynth::Maker::Pieces {
    virtual ~Pieces() = default;
    virtual int Count() const = 0;
    virtual void Make(int piece) = 0;
    virtual std::vector<std::int16_t> Finish() = 0;
    // The piece to make next; Step raises it until it reaches Count, then calls Finish.
    int next = 0;
};

namespace {

// The theme, a bar a piece.
struct ThemePieces : SoundSynth::Maker::Pieces {
    LoopMix mix{At(kBars * 4 * kBeat)};
    // Shared by the drums of all bars, so the bars must be made in order, and the drum calls
    // within a bar too, for the theme to come out the same.
    Noise noise{7u};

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
            // Counts the holds after the note, up to the end of the bar: 76 followed by one hold
            // gives 2 eighths, played for 0.46 s. A hold cannot carry a note over the bar line, as
            // a bar that began with one would be silent there.
            int len = 1;
            while (e + len < kEighthsPerBar && kMelody[bar][e + len] == H) ++len;
            Lead(mix, t0 + e * eighth, len * eighth * 0.92, note);
        }
        // Bass: root, octave, root, fifth; bouncing on the eighths.
        const int bassLine[] = {chord.root, chord.root + 12, chord.root, chord.root + 7};
        for (int q = 0; q < 4; ++q) Bass(mix, t0 + q * kBeat, kBeat * 0.9, bassLine[q]);
        for (int q = 0; q < 4; ++q) {
            Stab(mix, t0 + q * kBeat + eighth, chord);
            // Kick on the first and third beats, snare on the second and fourth.
            if (q % 2 == 0)
                Kick(mix, t0 + q * kBeat);
            else
                Snare(mix, t0 + q * kBeat, noise);
            Hat(mix, t0 + q * kBeat, noise, 0.05);
            Hat(mix, t0 + q * kBeat + eighth, noise, 0.08);
        }
    }
    // Scaling waits until all bars are in, so one gain serves the whole tune and the bars keep
    // their relative loudness.
    std::vector<std::int16_t> Finish() override { return ToPcm(mix.Samples(), 0.8); }
};

// The win fanfare, a brass note a piece: up the chord in quick steps, then the chord held
// (C5 E5 G5, C6 over a C major chord), then its bells.
struct WinStingPieces : SoundSynth::Maker::Pieces {
    static constexpr int kRun[] = {72, 76, 79};
    static constexpr int kHeld[] = {72, 76, 79, 84};
    std::vector<double> mix = std::vector<double>(At(1.5), 0.0);

    // Three run notes, four held notes and one piece for all the bells; the bounds in Make must
    // match these counts.
    int Count() const override { return 3 + 4 + 1; }
    void Make(int piece) override {
        if (piece < 3) {
            // The notes start 0.11 s apart but last 0.12 s, so each runs slightly into the next.
            Brass(mix, 0.11 * piece, 0.12, MidiHz(kRun[piece]), 0.25, 0.0);
        } else if (piece < 7) {
            // All four held notes start where a fourth run note would, at 0.33 s, and last exactly
            // to the end of the 1.5 s buffer.
            Brass(mix, 0.33, 1.17, MidiHz(kHeld[piece - 3]), 0.16, 0.004);
        } else {
            for (int i = 0; i < 4; ++i)
                Bell(mix, 0.33 + 0.06 * i, 0.9, MidiHz(84 + 4 * (i % 2)), 0.15);
        }
    }
    std::vector<std::int16_t> Finish() override {
        FadeEnd(mix, 0.3);
        return ToPcm(mix, 0.85);
    }
};

}  // namespace

// Ids with no pieces leave the pointer null, which tells Step to make the sound in one go.
SoundSynth::Maker::Maker(std::string_view id) : _id(id) {
    if (id == "main_theme") _pieces = std::make_unique<ThemePieces>();
    if (id == "win_sting") _pieces = std::make_unique<WinStingPieces>();
}
// The destructor and moves are defaulted here, below the definition of Pieces, because deleting
// the pieces needs the complete type.
SoundSynth::Maker::~Maker() = default;
SoundSynth::Maker::Maker(Maker&&) noexcept = default;
SoundSynth::Maker& SoundSynth::Maker::operator=(Maker&&) noexcept = default;

bool SoundSynth::Maker::Step() {
    if (_complete) return true;
    if (!_pieces) {
        // Must not be reached for an id whose generator uses MadeWhole: that would create another
        // Maker of the same kind and recurse without end. The constructor's pieces for those two
        // ids prevent it.
        _done = Make(_id);
        _complete = true;
    } else if (_pieces->next < _pieces->Count()) {
        _pieces->Make(_pieces->next++);
    } else {
        // Finishing takes a step of its own: the win sting's eight pieces need nine calls, and the
        // ninth returns true. The mix is then released with its pieces.
        _done = AudioClip(_id, _pieces->Finish());
        _pieces.reset();
        _complete = true;
    }
    return _complete;
}

AudioClip SoundSynth::Maker::Take() {
    // Moves the clip out, so it is there to take once, after Step has returned true.
    return std::move(_done);
}

namespace {

// Goes through the same pieces as a stepped Maker, so both ways give identical samples. The vector
// is returned by value and so outlives the temporary clip.
std::vector<std::int16_t> MadeWhole(std::string_view id) {
    SoundSynth::Maker maker(id);
    while (!maker.Step()) {
    }
    return maker.Take().Samples();
}

}  // namespace

std::vector<std::int16_t> SoundSynth::MainTheme() {
    return MadeWhole("main_theme");
}

std::vector<std::int16_t> SoundSynth::Click() {
    // A short wooden pop: loud enough to be heard over the music, over before it is noticed.
    const std::size_t n = At(0.05);
    std::vector<double> mix(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.001);
        // Two sines an octave apart; the lower one is quieter but dies more slowly, so it forms
        // the tail.
        mix[i] = attack * (std::sin(kTau * 1500.0 * t) * std::exp(-t / 0.012) +
                           0.6 * std::sin(kTau * 750.0 * t) * std::exp(-t / 0.018));
    }
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.9);
}

std::vector<std::int16_t> SoundSynth::Hit() {
    // A rubbery bonk: a pitch that drops fast, a soft thump under it and a slap of noise.
    std::vector<double> mix(At(0.22), 0.0);
    Noise noise(53u);
    LowPass slap(3200.0);
    double phase = 0.0;
    double thump = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        // The bonk falls from 680 Hz towards 260 Hz and the thump from 160 Hz towards 70 Hz, each
        // with a phase sum of its own.
        phase += kTau * (260.0 + 420.0 * std::exp(-t / 0.018)) / kRate;
        thump += kTau * (70.0 + 90.0 * std::exp(-t / 0.02)) / kRate;
        const double attack = std::min(1.0, t / 0.0015);
        mix[i] = attack * (0.7 * std::sin(phase) * std::exp(-t / 0.06) +
                           0.6 * std::sin(thump) * std::exp(-t / 0.08) +
                           1.4 * slap.Run(noise.Next()) * std::exp(-t / 0.012));
    }
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.9);
}

std::vector<std::int16_t> SoundSynth::Coin() {
    std::vector<double> mix(At(0.38), 0.0);
    Bell(mix, 0.0, 0.08, MidiHz(83), 0.8);   // B5...
    // Starts 10 ms before the first bell ends, and its 0.31 s fill the buffer exactly.
    Bell(mix, 0.07, 0.31, MidiHz(88), 1.0);  // ...up to E6
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> SoundSynth::Combo(int level) {
    // Levels out of range take the nearest valid one, unlike Shot's variants, which wrap.
    level = std::clamp(level, 0, kComboLevels - 1);
    // An arpeggio up a major chord, three semitones higher for each level.
    const int root = 76 + 3 * level;
    const int notes[] = {root, root + 4, root + 7, root + 12};
    std::vector<double> mix(At(0.5), 0.0);
    // The last note starts at 0.165 s and gets the 0.335 s left in the buffer, so it rings on
    // while the others last 0.16 s.
    for (int i = 0; i < 4; ++i)
        Bell(mix, 0.055 * i, i == 3 ? 0.5 - 0.055 * 3 : 0.16, MidiHz(notes[i]), i == 3 ? 0.9 : 0.7);
    FadeEnd(mix, 0.01);
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> SoundSynth::Penalty() {
    // A police whistle: two short blasts of a trilling pea whistle with breath in it.
    std::vector<double> mix(At(0.5), 0.0);
    Noise noise(71u);
    LowPass breath(4000.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        const bool first = t < 0.16;
        // Time within the current blast: the first covers 0 to 0.16 s, the second 0.22 to 0.5 s.
        // Between them it is negative, and the buffer keeps its zeros.
        const double u = first ? t : t - 0.22;
        const double len = first ? 0.16 : 0.28;
        if (u < 0.0 || u > len) continue;
        const double env = std::min(1.0, u / 0.01) * std::min(1.0, (len - u) / 0.02);
        // Swings the pitch by 6% either way, 28 times a second, between about 2209 and 2491 Hz.
        const double trill = 1.0 + 0.06 * std::sin(kTau * 28.0 * u);
        phase += kTau * 2350.0 * trill / kRate;
        mix[i] = env * (std::sin(phase) + 0.15 * breath.Run(noise.Next()));
    }
    return ToPcm(mix, 0.8);
}

std::vector<std::int16_t> SoundSynth::SwatHit() {
    // An alarm buzz: two detuned low sawtooths, pulsed, over a crash.
    std::vector<double> mix(At(0.6), 0.0);
    Noise noise(89u);
    LowPass crash(2500.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        // The two sawtooths lie 6.5 Hz apart, so they beat against each other 6.5 times a second,
        // which gives the buzz its roughness.
        const double saw1 = 2.0 * std::fmod(110.0 * t, 1.0) - 1.0;
        const double saw2 = 2.0 * std::fmod(116.5 * t, 1.0) - 1.0;
        // Each 0.2 s has 0.15 s at full level and 0.05 s at 15%, so the alarm pulses three times
        // in its 0.6 s.
        const double pulse = std::fmod(t, 0.2) < 0.15 ? 1.0 : 0.15;
        const double env = std::min(1.0, t / 0.005) * std::min(1.0, (0.6 - t) / 0.04);
        mix[i] = env * (0.5 * pulse * (saw1 + saw2) +
                        1.2 * crash.Run(noise.Next()) * std::exp(-t / 0.05));
    }
    return ToPcm(mix, 0.85);
}

std::vector<std::int16_t> SoundSynth::WinSting() {
    return MadeWhole("win_sting");
}

std::vector<std::int16_t> SoundSynth::LoseSting() {
    // The sad trombone: G4, F#4, F4, then E4 held with a wide wobble.
    std::vector<double> mix(At(1.7), 0.0);
    const int notes[] = {67, 66, 65};
    // Notes start 0.3 s apart and last 0.28 s, leaving a short breath between them; subtracting 12
    // sounds them an octave below the numbers in the table.
    for (int i = 0; i < 3; ++i) Brass(mix, 0.3 * i, 0.28, MidiHz(notes[i] - 12), 0.4, 0.0);
    // Follows at 0.9 s and lasts to the end of the buffer; its 2% wobble is five times that of the
    // win sting's held chord.
    Brass(mix, 0.9, 0.8, MidiHz(64 - 12), 0.4, 0.02);
    FadeEnd(mix, 0.2);
    return ToPcm(mix, 0.85);
}

}  // namespace brimble::engine
