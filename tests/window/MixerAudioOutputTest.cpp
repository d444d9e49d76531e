/*
 * Plays clips through the mixer on SDL's dummy audio driver and checks where each sound comes from
 * and what is still playing. A clip is looked for as a file in the clip folder and otherwise made
 * by the synthesiser. Looping music with a file is streamed, one clip at a time, while other
 * sounds are converted and played from memory. Sounds belong to an AudioSource, which is how they
 * are stopped or asked about; one-shots are not tracked that way. The last tests cover an unopened
 * output and the clips the build wrote.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SdlTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipFile.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace brimble::platform;
using namespace brimble::platform::sdl;
using brimble::platform::sdl::testing::TempDir;

namespace {

// Members are destroyed in reverse order, so the output goes before the engine that owns the
// sources and before the clip folder it reads from.
class MixerAudioOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        brimble::platform::sdl::testing::StartHeadlessSdl();
        output.SetClipDir(clips.Path());
        ASSERT_TRUE(output.Open()) << "the dummy audio driver always opens";
        SceneObject& o = engine.CreateObject("Sound");
        music = &o.AddComponent<AudioSource>();
        fx = &o.AddComponent<AudioSource>();
    }
    // A clip file unlike anything the synthesiser makes.
    std::vector<std::int16_t> WriteClip(const std::string& id) {
        std::vector<std::int16_t> samples(4410);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(i % 200 * 50);
        EXPECT_TRUE(ClipFile::Write(clips.Path() / (id + ".wav"), samples));
        return samples;
    }
    TempDir clips;
    Engine engine;
    MixerAudioOutput output;
    AudioSource* music = nullptr;
    AudioSource* fx = nullptr;
};

TEST_F(MixerAudioOutputTest, MusicStreamsFromItsFileAndLoopsUntilStopped) {
    // Written before playing, because only a clip with a file can be streamed.
    WriteClip("main_theme");
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_FALSE(output.IsPlaying(*fx));
    EXPECT_EQ(output.StreamedId(), "main_theme");
    EXPECT_EQ(output.ConvertedCount(), 0) << "streamed, never read whole or converted";
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);  // restarts
    EXPECT_EQ(output.StreamedId(), "main_theme");
    output.SetVolume(*music, 0.2f);

    output.SetPaused(true);
    EXPECT_TRUE(output.IsPlaying(*music)) << "paused, not stopped";
    output.SetPaused(false);

    // All 30 use the same clip, so the converted count rises by just one.
    for (int i = 0; i < 30; ++i) output.PlayOneShot(*fx, AudioClip("shot_1"), 1.0f, 0.0f);
    EXPECT_TRUE(output.IsPlaying(*music)) << "one-shots never take the music's place";
    EXPECT_FALSE(output.IsPlaying(*fx)) << "one-shots are not the source's own sound";
    EXPECT_EQ(output.ConvertedCount(), 1) << "a clip is converted once";

    // Only one clip streams at a time; a second looping one plays from memory.
    WriteClip("ui_click");
    // This clip has a file too, but the stream is taken by the music.
    output.Play(*fx, AudioClip("ui_click"), true, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*fx));
    EXPECT_EQ(output.StreamedId(), "main_theme");

    output.Stop(*music);
    EXPECT_FALSE(output.IsPlaying(*music));
    // Stopping the music frees the stream; the second loop is not moved over to it.
    EXPECT_EQ(output.StreamedId(), "");
    EXPECT_TRUE(output.IsPlaying(*fx));
    output.Stop(*music);  // nothing playing: nothing happens
}

TEST_F(MixerAudioOutputTest, ClipsComeFromTheirFilesElseFromTheSynthesiser) {
    const auto written = WriteClip("shot_0");
    // The file is there but cannot be read, so the synthesiser steps in and the log names the
    // file.
    clips.Write("shot_1.wav", "RIFF but not a clip at all");
    LogCapture log;
    EXPECT_EQ(output.LoadClip("shot_0").Samples(), written);
    EXPECT_EQ(output.LoadClip("shot_1").Samples(), SoundSynth::Make("shot_1").Samples());
    EXPECT_EQ(log.Count("shot_1.wav"), 1) << "an unreadable clip file is worth a line";
    EXPECT_EQ(output.LoadClip("shot_2").Samples(), SoundSynth::Make("shot_2").Samples());
    EXPECT_EQ(log.Count("shot_2"), 0) << "a missing one is not";
    EXPECT_FALSE(output.LoadClip("no_such_sound").HasSamples());

    // Without its file the music is synthesised and played from memory.
    output.Play(*music, AudioClip("shot_2"), true, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_EQ(output.StreamedId(), "");
    // The loads above did not count as conversions; only playing a clip converts it.
    EXPECT_EQ(output.ConvertedCount(), 1);
}

TEST_F(MixerAudioOutputTest, AShortClipEndsByItself) {
    output.Play(*fx, AudioClip("blip", std::vector<std::int16_t>(441, 1000)), false, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*fx));
    // The clip plays in real time on another thread, so this polls every 10 ms and gives up after
    // about 3 seconds.
    for (int i = 0; i < 300 && output.IsPlaying(*fx); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(output.IsPlaying(*fx));
}

TEST_F(MixerAudioOutputTest, UnknownSoundsPlayNothing) {
    // The file exists but is empty, and the synthesiser does not know the name, so neither source
    // has samples to play.
    clips.Write("no_such_sound.wav", "");
    output.Play(*music, AudioClip("no_such_sound"), true, 1.0f);
    output.PlayOneShot(*fx, AudioClip("no_such_sound"), 1.0f, 0.0f);
    EXPECT_FALSE(output.IsPlaying(*music));
    EXPECT_EQ(output.ConvertedCount(), 0);
}

TEST(MixerAudioOutputClosedTest, WithoutADeviceEverythingIsSilent) {
    Engine engine;
    AudioSource& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
    // Every call below has to return quietly and leave nothing playing, even though there is no
    // device behind it.
    MixerAudioOutput closed;  // never opened
    closed.Play(source, AudioClip("main_theme"), true, 1.0f);
    closed.PlayOneShot(source, AudioClip("shot_0"), 1.0f, 0.0f);
    EXPECT_FALSE(closed.IsPlaying(source));
    EXPECT_EQ(closed.StreamedId(), "");
    closed.Stop(source);
}

// Reads the clips the build left in the default folder, so it needs a build that has written them.
// A missing file ends the test at once; a differing one is reported and the loop goes on.
TEST(MixerAudioOutputBuildTest, TheBuildWritesEverySoundAsTheSynthesiserMakesIt) {
    const auto dir = MixerAudioOutput::DefaultClipDir();
    for (std::string_view id : SoundSynth::Ids()) {
        SCOPED_TRACE(std::string(id));
        const auto samples = ClipFile::Read(dir / (std::string(id) + ".wav"));
        ASSERT_TRUE(samples) << "no clip in " << dir;
        EXPECT_EQ(*samples, SoundSynth::Make(id).Samples());
    }
}

}  // namespace
