#include "platform/sdl/MixerAudioOutput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SdlTestSupport.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"

using namespace brimble::platform;
using namespace brimble::platform::sdl;

namespace {

class MixerAudioOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        brimble::platform::sdl::testing::StartHeadlessSdl();
        ASSERT_TRUE(output.Open()) << "the dummy audio driver always opens";
        SceneObject& o = engine.CreateObject("Sound");
        music = &o.AddComponent<AudioSource>();
        fx = &o.AddComponent<AudioSource>();
    }
    Engine engine;
    MixerAudioOutput output;
    AudioSource* music = nullptr;
    AudioSource* fx = nullptr;
};

TEST_F(MixerAudioOutputTest, MusicLoopsUntilStoppedAndClipsAreConvertedOnce) {
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);  // samples made from the id
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_FALSE(output.IsPlaying(*fx));
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);  // restarts, converts nothing new
    EXPECT_EQ(output.ConvertedCount(), 1);

    output.SetPaused(true);
    EXPECT_TRUE(output.IsPlaying(*music)) << "paused, not stopped";
    output.SetPaused(false);

    for (int i = 0; i < 30; ++i) output.PlayOneShot(*fx, AudioClip("shot_1"), 1.0f);
    EXPECT_TRUE(output.IsPlaying(*music)) << "one-shots never take the music's channel";
    EXPECT_FALSE(output.IsPlaying(*fx)) << "one-shots are not the source's own sound";
    EXPECT_EQ(output.ConvertedCount(), 2);

    output.Stop(*music);
    EXPECT_FALSE(output.IsPlaying(*music));
    output.Stop(*music);  // nothing playing: nothing happens
}

TEST_F(MixerAudioOutputTest, AShortClipEndsByItself) {
    output.Play(*fx, AudioClip("blip", std::vector<std::int16_t>(441, 1000)), false, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*fx));
    for (int i = 0; i < 300 && output.IsPlaying(*fx); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(output.IsPlaying(*fx));
}

TEST_F(MixerAudioOutputTest, UnknownSoundsPlayNothing) {
    output.Play(*music, AudioClip("no_such_sound"), true, 1.0f);
    output.PlayOneShot(*fx, AudioClip("no_such_sound"), 1.0f);
    EXPECT_FALSE(output.IsPlaying(*music));
    EXPECT_EQ(output.ConvertedCount(), 0);
}

TEST(MixerAudioOutputClosedTest, WithoutADeviceEverythingIsSilent) {
    Engine engine;
    AudioSource& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
    MixerAudioOutput closed;  // never opened
    closed.Play(source, AudioClip("main_theme"), true, 1.0f);
    closed.PlayOneShot(source, AudioClip("shot_0"), 1.0f);
    EXPECT_FALSE(closed.IsPlaying(source));
    closed.Stop(source);
}

}  // namespace
