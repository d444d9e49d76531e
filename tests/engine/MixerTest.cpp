/*
 * Checks the mixer, which adds numbered voices into one interleaved stereo float buffer. Each test
 * starts voices from 16-bit samples or a file stream, pulls frames through Mixed, and compares one
 * side in sample units. Every pull moves the playing voices on, so the expected numbers depend on
 * all the pulls before them.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/TempDir.h"
#include "engine/audio/ClipFile.h"
#include "engine/audio/ClipStream.h"

using namespace brimble::engine;
using brimble::testing::TempDir;

namespace {

// One 16-bit step as a float. It is a power of two, so dividing by it in Side gives small whole
// samples back exactly, and tests can compare with EXPECT_EQ.
constexpr float kUnit = 1.0f / 32768.0f;

// `frames` stereo frames of `mixer`'s sum.
std::vector<float> Mixed(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(2 * frames, 123.0f);  // whatever was there is written over
    mixer.Mix(out);
    return out;
}

// The left (or right) side of a stereo mix, in sample units.
std::vector<float> Side(const std::vector<float>& mix, int side) {
    std::vector<float> out;
    for (std::size_t i = std::size_t(side); i < mix.size(); i += 2) out.push_back(mix[i] / kUnit);
    return out;
}

TEST(MixerTest, VoicesAddUpWithTheirVolumeAndBalance) {
    Mixer mixer(3);
    const std::vector<std::int16_t> a(8, 1000);
    const std::vector<std::int16_t> b(8, -400);
    // Left is 1000 * 0.5 = 500; the balance halves the right again to 250. With voice 2 at -400
    // the sums are 100 and -150.
    mixer.Play(0, a, false, 0.5f, -0.5f);  // right side at half
    mixer.Play(2, b, false, 1.0f, 0.0f);
    const auto mix = Mixed(mixer, 4);
    for (float l : Side(mix, 0)) EXPECT_FLOAT_EQ(l, 500.0f - 400.0f);
    for (float r : Side(mix, 1)) EXPECT_FLOAT_EQ(r, 250.0f - 400.0f);

    // Far past full scale: the sum is left for the limiter.
    const std::vector<std::int16_t> loud(4, 32767);
    mixer.Play(1, loud, false, 1.0f, 0.0f);
    mixer.Play(2, loud, false, 1.0f, 0.0f);
    // Voice 0 has played only 4 of its 8 samples, so it would still add to the sum if left
    // running.
    mixer.Stop(0);
    for (float s : Mixed(mixer, 4)) EXPECT_FLOAT_EQ(s, 2.0f * 32767.0f * kUnit);
}

TEST(MixerTest, TheBalanceKeepsTheCentreAtFullStrength) {
    struct Case {
        float volume, pan, left, right;
    };
    // Panning only lowers the far side: 0.5 at 0.25 gives left 0.5 * (1 - 0.25) = 0.375 and right
    // 0.5. The last case shows both inputs clamped, volume 2 to 1 and pan -3 to -1.
    for (const Case c : {Case{1.0f, 0.0f, 1.0f, 1.0f}, Case{1.0f, -1.0f, 1.0f, 0.0f},
                         Case{1.0f, 1.0f, 0.0f, 1.0f}, Case{0.5f, 0.25f, 0.375f, 0.5f},
                         Case{0.8f, -0.5f, 0.8f, 0.4f}, Case{2.0f, -3.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.volume << " at " << c.pan);
        const Mixer::Gains g = Mixer::Balance(c.volume, c.pan);
        EXPECT_FLOAT_EQ(g.left, c.left);
        EXPECT_FLOAT_EQ(g.right, c.right);
    }
}

TEST(MixerTest, AClipEndsAtItsEndAndALoopStartsOver) {
    Mixer mixer(2);
    const std::vector<std::int16_t> once = {1, 2, 3};
    const std::vector<std::int16_t> loop = {10, 20, 30};
    mixer.Play(0, once, false, 1.0f, 0.0f);
    mixer.Play(1, loop, true, 1.0f, 0.0f);
    // The clip adds to the first three frames only. Seven frames leave the loop at index 7 % 3 =
    // 1, so the next mix begins with 20.
    EXPECT_EQ(Side(Mixed(mixer, 7), 0), (std::vector<float>{11, 22, 33, 10, 20, 30, 10}));
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_TRUE(mixer.Playing(1));
    // Across buffers the loop goes on where it was.
    EXPECT_EQ(Side(Mixed(mixer, 4), 1), (std::vector<float>{20, 30, 10, 20}));

    mixer.Play(0, std::vector<std::int16_t>{}, false, 1.0f, 0.0f);
    EXPECT_FALSE(mixer.Playing(0)) << "nothing to play";
}

TEST(MixerTest, PausedVoicesKeepTheirPlaceAndEachStartIsCounted) {
    Mixer mixer(2);
    const std::vector<std::int16_t> ramp = {1, 2, 3, 4, 5, 6};
    mixer.Play(0, ramp, false, 1.0f, 0.0f);
    const std::uint32_t first = mixer.Started(0);
    // Moves voice 0 past 1 and 2, so a kept place shows up later as 3.
    Mixed(mixer, 2);
    mixer.PauseAll();
    // Started after the pause: plays, as a new sound does.
    mixer.Play(1, ramp, false, 1.0f, 0.0f);
    EXPECT_EQ(Side(Mixed(mixer, 2), 0), (std::vector<float>{1, 2}));
    EXPECT_TRUE(mixer.Playing(0)) << "paused, not stopped";
    mixer.ResumeAll();
    // Voice 0 resumes at 3, and voice 1 has also played two samples, so equal values add up.
    EXPECT_EQ(Side(Mixed(mixer, 2), 0), (std::vector<float>{3 + 3, 4 + 4}));

    mixer.SetVolume(0, 0.5f);
    // Both voices are at 5, but only voice 0 is halved.
    EXPECT_EQ(Side(Mixed(mixer, 1), 0), (std::vector<float>{2.5f + 5}));
    mixer.Play(0, ramp, false, 1.0f, 0.0f);
    // Pausing, resuming and changing the volume leave the count alone; only the new Play raises
    // it.
    EXPECT_EQ(mixer.Started(0), first + 1) << "the same voice, another sound";
    mixer.Stop(0);
    mixer.Stop(1);
    EXPECT_FALSE(mixer.Playing(0));
    EXPECT_EQ(Side(Mixed(mixer, 2), 0), (std::vector<float>{0, 0}));
}

TEST(MixerTest, AStreamLoopsFromItsFileAndStartsFromItsBeginning) {
    TempDir dir;
    // Longer than a block of the stream and than the mixer's own buffer, so both wrap.
    std::vector<std::int16_t> samples(ClipStream::kBlockSamples + 1500);
    // The modulo keeps the ramp within the 16-bit range.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(i % 30000);
    ASSERT_TRUE(ClipFile::Write(dir / "theme.wav", samples));
    auto stream = ClipStream::Open(dir / "theme.wav");
    ASSERT_TRUE(stream);

    Mixer mixer(1);
    mixer.Play(0, *stream, 1.0f);
    // Two full passes and 77 frames more, so the loop crosses the end of the file twice.
    const std::size_t frames = 2 * samples.size() + 77;
    const auto left = Side(Mixed(mixer, frames), 0);
    for (std::size_t i = 0; i < frames; ++i)
        ASSERT_EQ(left[i], float(samples[i % samples.size()])) << "frame " << i;

    // The stream was left 77 samples in; hearing 0, 1, 2 at half volume proves that Play rewinds
    // it.
    mixer.Play(0, *stream, 0.5f);
    EXPECT_EQ(Side(Mixed(mixer, 3), 1), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

}  // namespace
