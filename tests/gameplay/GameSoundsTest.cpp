/*
 * Renders the game's synthesized sounds to 16-bit samples and measures them, so that a change to
 * the synthesis is caught without listening. Samples come either from the sound bank by id or from
 * a maker that is stepped until it reports completion and then emptied with Take. Small helpers
 * turn the samples into loudness, length, crossing rate and low-frequency share, and the tests
 * hold those figures to limits. Other tests compare whole sample vectors exactly, which works
 * because a sound must come out the same each time and whatever the piece size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/Random.h"
#include "ui/fx/GameSounds.h"
#include "ui/fx/SoundIds.h"
#include "ui/fx/synth/EffectSynth.h"
#include "ui/fx/synth/SynthKit.h"

using namespace brimble::engine;
namespace synth = brimble::ui::synth;
namespace sound_ids = brimble::ui::sound_ids;

namespace {

// The rms is a fraction of full scale from 0 to 1, while the peak stays in raw sample units, up to
// 32768.
struct Level {
    double rms = 0.0;
    int peak = 0;
    int clipped = 0;  // samples at full scale
};

Level Measure(const std::vector<std::int16_t>& s) {
    Level l;
    double sum = 0.0;
    for (std::int16_t v : s) {
        // Widened to int before taking the absolute value, because -32768 has no positive
        // counterpart in 16 bits.
        const int a = std::abs(int(v));
        l.peak = std::max(l.peak, a);
        l.clipped += a >= 32767 ? 1 : 0;
        sum += double(v) * double(v);
    }
    // An empty clip counts as silent instead of dividing by zero. A clip holding 16384 throughout
    // gives 16384 / 32768 = 0.5.
    l.rms = s.empty() ? 0.0 : std::sqrt(sum / double(s.size())) / 32768.0;
    return l;
}

const SoundBank& Sounds() {
    return brimble::ui::GameSounds::Bank();
}

// The samples `maker` makes, stepped to its end.
std::vector<std::int16_t> Made(std::unique_ptr<SoundMaker> maker) {
    // Step returns true once the sound is complete, so the loop body has nothing to do and Take is
    // called on a finished maker.
    while (!maker->Step()) {
    }
    return maker->Take();
}

double Seconds(const std::vector<std::int16_t>& s) {
    return double(s.size()) / AudioClip::kSampleRate;
}

TEST(GameSoundsTest, EveryClipIsAudibleAndNeverClips) {
    for (const std::string& id : Sounds().Ids()) {
        SCOPED_TRACE(id);
        const AudioClip clip = Sounds().Make(id);
        ASSERT_TRUE(clip.HasSamples());
        EXPECT_EQ(clip.Id(), id);
        const Level l = Measure(clip.Samples());
        // In raw units 0.02 is about 655, and the peak limit of 8000 is roughly a quarter of full
        // scale.
        EXPECT_GT(l.rms, 0.02);
        EXPECT_GT(l.peak, 8000);
        EXPECT_EQ(l.clipped, 0);
    }
}

TEST(GameSoundsTest, DropSoundsAreShortAndDistinct) {
    std::vector<std::vector<std::int16_t>> shots;
    for (int i = 0; i < 3; ++i) {
        shots.push_back(Sounds().Make("shot_" + std::to_string(i)).Samples());
        EXPECT_GT(Seconds(shots.back()), 0.1);
        EXPECT_LT(Seconds(shots.back()), 0.5);
        // Starts at once (a drop is heard when it happens) and ends in silence (no click).
        const auto& s = shots.back();
        // If no sample passes 3000 the search gives the end, and the clip's full length, which
        // should be over 0.1 s, then fails the 0.02 s limit below.
        const auto loud =
            std::find_if(s.begin(), s.end(), [](auto v) { return std::abs(v) > 3000; });
        EXPECT_LT(double(loud - s.begin()) / AudioClip::kSampleRate, 0.02);
        EXPECT_LT(std::abs(int(s.back())), 200);
    }
    EXPECT_NE(shots[0], shots[1]);
    EXPECT_NE(shots[1], shots[2]);
    EXPECT_NE(shots[0], shots[2]);
}

// Crossings of zero a second over the clip's first `seconds`: follows the pitch heard.
double Crossings(const std::vector<std::int16_t>& s, double seconds) {
    // A clip shorter than the span is read to its end only, but the count is still divided by the
    // full span.
    const std::size_t n = std::min(s.size(), std::size_t(seconds * AudioClip::kSampleRate));
    int crossings = 0;
    // Zero counts as positive, so touching zero from above is no crossing. A plain 440 Hz tone
    // crosses twice a cycle: about 44 times in 0.05 s, which gives 880 a second.
    for (std::size_t i = 1; i < n; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return crossings / seconds;
}

TEST(GameSoundsTest, EffectsStartAtOnceEndInSilenceAndTheCombosRise) {
    const struct {
        const char* id;
        double longest;  // seconds
    } effects[] = {{"ui_click", 0.1}, {"hit", 0.4},       {"coin", 0.5},      {"combo_0", 0.6},
                   {"combo_1", 0.6},  {"combo_2", 0.6},   {"combo_3", 0.6},   {"penalty", 0.6},
                   {"swat_hit", 0.8}, {"win_sting", 2.0}, {"lose_sting", 2.0}};
    for (const auto& e : effects) {
        SCOPED_TRACE(e.id);
        const auto s = Sounds().Make(e.id).Samples();
        EXPECT_LE(Seconds(s), e.longest);
        const auto loud =
            std::find_if(s.begin(), s.end(), [](auto v) { return std::abs(v) > 3000; });
        EXPECT_LT(double(loud - s.begin()) / AudioClip::kSampleRate, 0.02);
        EXPECT_LT(std::abs(int(s.back())), 200);
    }
    double previous = 0.0;
    for (int level = 0; level < 4; ++level) {
        const double pitch = Crossings(Made(synth::Combo(level)), 0.05);
        // Each combo must cross at least a tenth more often than the one before. The first is
        // compared with 0, so it only has to cross at all.
        EXPECT_GT(pitch, previous * 1.1) << "combo " << level;
        previous = pitch;
    }
    EXPECT_EQ(Made(synth::Combo(9)), Made(synth::Combo(3))) << "levels past the last are the last";
}

TEST(GameSoundsTest, ThemesLoopWithoutASeamAndDiffer) {
    for (std::string_view id : {sound_ids::MainTheme, sound_ids::MenuTheme}) {
        SCOPED_TRACE(std::string(id));
        const std::vector<std::int16_t> theme = Sounds().Make(id).Samples();
        EXPECT_GE(Seconds(theme), 20.0);
        EXPECT_LE(Seconds(theme), 40.0);
        int largestStep = 0;
        for (std::size_t i = 1; i < theme.size(); ++i)
            largestStep = std::max(largestStep, std::abs(int(theme[i]) - int(theme[i - 1])));
        // When the theme loops, its last sample is followed by its first. That jump may be no
        // larger than the largest one found between neighbours inside the theme, so it does not
        // stand out as a click.
        EXPECT_LE(std::abs(int(theme.front()) - int(theme.back())), largestStep);
        // Never silent for long: a quarter second window anywhere has sound.
        const std::size_t window = AudioClip::kSampleRate / 4;
        // Windows lie end to end, and a remainder shorter than a quarter second at the end is not
        // measured.
        for (std::size_t start = 0; start + window <= theme.size(); start += window) {
            std::vector<std::int16_t> part(theme.begin() + std::ptrdiff_t(start),
                                           theme.begin() + std::ptrdiff_t(start + window));
            EXPECT_GT(Measure(part).rms, 0.01)
                << "silent at " << double(start) / AudioClip::kSampleRate;
        }
    }
    EXPECT_NE(Sounds().Make(sound_ids::MainTheme).Samples(),
              Sounds().Make(sound_ids::MenuTheme).Samples());
}

// Each loop of a sound keeps its state (phase, filters, noise) from one piece to the next: in
// pieces of any size, the samples are those of the sound made in one piece.
TEST(GameSoundsTest, EverySoundIsMadeInBoundedPiecesWithTheSameSamplesWhateverTheirSize) {
    for (const std::string& id : Sounds().Ids()) {
        SCOPED_TRACE(id);
        // Makes the sound with the given piece size and reports the number of steps through count.
        // A failed cast returns an empty vector, because the ASSERT macros cannot be used in a
        // function that returns a value.
        const auto pieces = [&](std::size_t samples, int& count) {
            auto maker = Sounds().Maker(id);
            auto* pieced = dynamic_cast<synth::PieceMaker*>(maker.get());
            EXPECT_TRUE(pieced) << "every sound is made a run of samples a piece";
            if (!pieced) return std::vector<std::int16_t>();
            pieced->SetPieceSamples(samples);
            // Starts at 1 because the step that returns true does not reach the increment: false,
            // false, true counts as 3.
            for (count = 1; !maker->Step();) ++count;
            EXPECT_TRUE(maker->Step()) << "a complete maker stays complete";
            return maker->Take();
        };
        int count = 0;
        // With no practical limit on the piece size the whole sound must come out in a single
        // step, and it serves as the reference for the other ways of making it.
        const auto whole = pieces(std::numeric_limits<std::size_t>::max(), count);
        EXPECT_EQ(count, 1);
        // An uneven size makes the piece borders fall at awkward places in the sound, where state
        // lost between pieces would change the samples.
        EXPECT_EQ(pieces(997, count), whole);
        EXPECT_EQ(Sounds().Make(id).Samples(), whole);
    }
    // The themes in many pieces: a piece makes a few thousand samples of a note, not a bar.
    auto theme = Sounds().Maker(sound_ids::MainTheme);
    int count = 1;
    while (!theme->Step()) ++count;
    // The division rounds down, so a theme of 10.5 default pieces gives 10 and needs at least 11
    // steps.
    EXPECT_GT(count, int(theme->Take().size() / synth::PieceMaker::kPieceSamples));
}

TEST(GameSoundsTest, SameSamplesEveryTimeAndTheGameRandomIsUntouched) {
    Random::Seed(5);
    // Synthesis must not draw from the game's random stream, or making a sound would shift every
    // later random choice in a level.
    const std::uint64_t draws = Random::DrawCount();
    EXPECT_EQ(Made(synth::Shot(1)), Made(synth::Shot(1)));
    EXPECT_EQ(Made(synth::Shot(4)), Made(synth::Shot(1)));  // variants wrap
    EXPECT_EQ(Random::DrawCount(), draws);
}

TEST(GameSoundsTest, TheBankHoldsEveryIdTheGamePlays) {
    std::vector<std::string_view> played(sound_ids::Shots.begin(), sound_ids::Shots.end());
    played.insert(played.end(), sound_ids::Combos.begin(), sound_ids::Combos.end());
    played.insert(played.end(), sound_ids::Stars.begin(), sound_ids::Stars.end());
    for (std::string_view id :
         {sound_ids::MainTheme, sound_ids::MenuTheme, sound_ids::Click, sound_ids::Hit,
          sound_ids::Coin, sound_ids::Penalty, sound_ids::SwatHit, sound_ids::WinSting,
          sound_ids::LoseSting, sound_ids::Tick, sound_ids::NotReady, sound_ids::Reloaded,
          sound_ids::Splat, sound_ids::Whoosh, sound_ids::Swoop, sound_ids::Zombie,
          sound_ids::Warning})
        played.push_back(id);
    // Equal sizes together with every id being known mean that the bank holds nothing beyond this
    // list, as long as the list has no duplicates. A sound added to the bank therefore has to be
    // added here too.
    EXPECT_EQ(Sounds().Ids().size(), played.size());
    for (std::string_view id : played) EXPECT_TRUE(Sounds().Knows(id)) << id;
}

}  // namespace

namespace {

// The share of a clip's energy below `hz`: through a 4-pole Butterworth low-pass (two biquads).
double ShareBelow(const std::vector<std::int16_t>& s, double hz) {
    // The tangent corrects for the frequency warping of the bilinear transform, so that the cutoff
    // falls at the requested frequency.
    const double w = std::tan(3.14159265358979 * hz / AudioClip::kSampleRate);
    const double norm = 1.0 / (1.0 + std::sqrt(2.0) * w + w * w);
    // The coefficients give a gain of exactly 1 at 0 Hz. At the cutoff each pass halves the
    // energy, so the two passes leave a quarter of it there.
    const double b0 = w * w * norm, b1 = 2.0 * b0, b2 = b0;
    const double a1 = 2.0 * (w * w - 1.0) * norm, a2 = (1.0 - std::sqrt(2.0) * w + w * w) * norm;
    std::vector<double> x(s.begin(), s.end());
    double all = 0.0;
    for (double v : x) all += v * v;
    for (int pass = 0; pass < 2; ++pass) {
        // The delays start from silence in each pass, and the second pass filters the output of
        // the first in place.
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older delays are shifted before the newer ones are overwritten, and x1 takes v
            // while it is still the input.
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    double low = 0.0;
    for (double v : x) low += v * v;
    return all > 0.0 ? low / all : 0.0;
}

// The loudest `seconds` of a clip as mean square, counting silence past its end.
double LoudestWindow(const std::vector<std::int16_t>& s, double seconds) {
    const auto n = std::size_t(seconds * AudioClip::kSampleRate);
    double best = 0.0;
    // Windows overlap, starting every 441 samples, so a loud stretch is not missed by being split
    // between two of them.
    for (std::size_t start = 0; start < s.size(); start += 441) {
        double sum = 0.0;
        for (std::size_t i = start; i < std::min(s.size(), start + n); ++i)
            sum += double(s[i]) * double(s[i]);
        // Divided by the full window even near the end: a clip lasting half the window scores half
        // its own mean square, so a short sound gains nothing from its shortness.
        best = std::max(best, sum / double(n));
    }
    return best;
}

// A phone's or a laptop's speaker plays next to nothing under 250 Hz: a sound with its weight
// there goes quiet on one.
TEST(GameSoundsTest, EffectsKeepTheirEnergyWhereSmallSpeakersPlay) {
    for (const std::string& id : Sounds().Ids()) {
        // Only the effects are held to this limit; the two themes may carry bass.
        if (id == sound_ids::MainTheme || id == sound_ids::MenuTheme) continue;
        SCOPED_TRACE(id);
        EXPECT_LT(ShareBelow(Sounds().Make(id).Samples(), 250.0), 0.15);
    }
}

TEST(GameSoundsTest, TheLoseStingIsNoLouderThanTheWinSting) {
    const double win = LoudestWindow(Sounds().Make(sound_ids::WinSting).Samples(), 0.4);
    const double lose = LoudestWindow(Sounds().Make(sound_ids::LoseSting).Samples(), 0.4);
    EXPECT_LE(lose, win);
    // These are mean squares, so a quarter of the power is half the amplitude, which is about 6
    // dB.
    EXPECT_GT(lose, win / 4.0) << "still heard: within 6 dB of the win";
}

}  // namespace
