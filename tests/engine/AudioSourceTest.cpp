/*
 * Plays clips through an AudioSource on a stepped Engine and checks what reaches a
 * HeadlessAudioOutput, which keeps a history of plays and a count of stops. The fixture makes that
 * output the current AudioOutput instance for the length of one test. One-shots go into the
 * history without becoming the source's own sound, while its own clip has to be set before Play
 * does anything.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessAudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

using namespace brimble::engine;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() { AudioOutput::SetInstance(&output); }
    ~AudioSourceTest() override { AudioOutput::SetInstance(nullptr); }

    // Declared before the engine, so it is destroyed after it; the destructor body has cleared the
    // instance by then.
    HeadlessAudioOutput output;
    Engine engine;
    AudioSource& source = engine.CreateObject("sound").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecorded) {
    source.PlayOneShot(AudioClip("shot_0"));
    source.PlayOneShot(AudioClip("shot_1"), 0.5f);
    ASSERT_EQ(output.History().size(), 2u);
    EXPECT_EQ(output.History()[1].clipId, "shot_1");
    EXPECT_TRUE(output.History()[1].oneShot);
    EXPECT_FLOAT_EQ(output.History()[1].volume, 0.5f);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots are not the source's own sound";
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source.Stop();
    EXPECT_EQ(output.StopCount(), 0) << "stopping silence does nothing";
    source.Play();
    EXPECT_TRUE(output.History().empty()) << "no clip, nothing to play";

    source.SetClip(AudioClip("main_theme"));
    source.SetLoop(true);
    source.Play();
    for (int i = 0; i < 600; ++i) engine.Step(1.0 / 60.0);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(output.StopCount(), 1);
}

TEST_F(AudioSourceTest, OwnClipEndsAfterItsSamplesAndSilentWhenOff) {
    // Half a second of samples lasts 30 frames of 1/60 s, so 31 steps take it just past its end.
    source.SetClip(AudioClip("jingle", std::vector<std::int16_t>(AudioClip::kSampleRate / 2)));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 31; ++i) engine.Step(1.0 / 60.0);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "switching the source off stops it";
    source.PlayOneShot(AudioClip("shot_0"));
    EXPECT_EQ(output.CountOf("shot_0"), 0);
}

}  // namespace
