/*
 * Checks the SDL audio output at two levels. The fixture's tests use the dummy driver and ask the
 * output what plays, streams or is loaded, with clip files in a temporary folder and the sound
 * bank for ids without a file. The mix tests switch to SDL's disk driver through environment
 * variables, which must be set before Open, and compare the recorded floats with the expected mix.
 * The last test compares the clip files of the build with the sound bank.
 */
#include "backends/sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "SdlTestSupport.h"
#include "backends/desktop/DesktopParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "ui/fx/GameSounds.h"
#include "ui/fx/SoundIds.h"
#include "ui/fx/SoundManager.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using brimble::engine::sdl::testing::TempDir;

namespace {

// The bank is both what the output falls back on and what the tests compare with, so expected
// samples are made afresh and not stored.
const SoundBank& Sounds() {
    return brimble::ui::GameSounds::Bank();
}

// The output is declared after the clip folder and the engine, so it is destroyed before the files
// it may stream from and the sources it was given.
class SdlAudioOutputTest : public ::testing::Test {
  protected:
    // SDL must be started first, as that selects the dummy driver which Open then uses. Both
    // sources sit on one object, so the output has to tell sounds apart by source and not by
    // object.
    void SetUp() override {
        brimble::engine::sdl::testing::StartHeadlessSdl();
        output.SetClipDir(clips.Path());
        output.UseSounds(&Sounds());
        ASSERT_TRUE(output.Open()) << "the dummy audio driver always opens";
        SceneObject& o = engine.CreateObject("Sound");
        music = &o.AddComponent<AudioSource>();
        fx = &o.AddComponent<AudioSource>();
    }
    // A clip file unlike anything the synthesiser makes.
    std::vector<std::int16_t> WriteClip(const std::string& id) {
        std::vector<std::int16_t> samples(4410);
        // A sawtooth from 0 to 9950 in steps of 50, repeating every 200 samples. The samples are
        // returned so that a test can compare them with what the output loads.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::int16_t(i % 200 * 50);
        EXPECT_TRUE(ClipFile::Write(clips.Path() / (id + ".wav"), samples));
        return samples;
    }
    TempDir clips;
    Engine engine;
    SdlAudioOutput output;
    AudioSource* music = nullptr;
    AudioSource* fx = nullptr;
};

TEST_F(SdlAudioOutputTest, MusicStreamsFromItsFileAndLoopsUntilStopped) {
    WriteClip("main_theme");
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_FALSE(output.IsPlaying(*fx));
    EXPECT_EQ(output.StreamedId(), "main_theme");
    // LoadedCount covers clips held in memory, which a streamed file is not.
    EXPECT_EQ(output.LoadedCount(), 0) << "streamed, never read whole";
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);  // restarts
    EXPECT_EQ(output.StreamedId(), "main_theme");
    output.SetVolume(*music, 0.2f);

    output.SetPaused(true);
    EXPECT_TRUE(output.IsPlaying(*music)) << "paused, not stopped";
    output.SetPaused(false);

    // No file exists for shot_1, so it comes from the bank. Thirty plays must share the one loaded
    // clip and leave the streamed music alone.
    for (int i = 0; i < 30; ++i) output.PlayOneShot(*fx, AudioClip("shot_1"), 1.0f, 0.0f);
    EXPECT_TRUE(output.IsPlaying(*music)) << "one-shots never take the music's place";
    EXPECT_FALSE(output.IsPlaying(*fx)) << "one-shots are not the source's own sound";
    EXPECT_EQ(output.LoadedCount(), 1) << "a clip is loaded once";

    // Only one clip streams at a time; a second looping one plays from memory.
    WriteClip("ui_click");
    output.Play(*fx, AudioClip("ui_click"), true, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*fx));
    EXPECT_EQ(output.StreamedId(), "main_theme");

    // Stopping the music frees the stream, while the other looping clip goes on from memory.
    output.Stop(*music);
    EXPECT_FALSE(output.IsPlaying(*music));
    EXPECT_EQ(output.StreamedId(), "");
    EXPECT_TRUE(output.IsPlaying(*fx));
    output.Stop(*music);  // nothing playing: nothing happens
}

TEST_F(SdlAudioOutputTest, ClipsComeFromTheirFilesElseFromTheSynthesiser) {
    // Three cases follow: shot_0 has a good file, shot_1 a broken one and shot_2 none. Only the
    // broken one may be logged.
    const auto written = WriteClip("shot_0");
    clips.Write("shot_1.wav", "RIFF but not a clip at all");
    // The capture has to start before the first load, or the line about the broken file would be
    // missed.
    LogCapture log;
    EXPECT_EQ(output.LoadClip("shot_0").Samples(), written);
    EXPECT_EQ(output.LoadClip("shot_1").Samples(), Sounds().Make("shot_1").Samples());
    EXPECT_EQ(log.Count("shot_1.wav"), 1) << "an unreadable clip file is worth a line";
    EXPECT_EQ(output.LoadClip("shot_2").Samples(), Sounds().Make("shot_2").Samples());
    EXPECT_EQ(log.Count("shot_2"), 0) << "a missing one is not";
    // An id with neither a file nor an entry in the bank gives a clip without samples, not an
    // error.
    EXPECT_FALSE(output.LoadClip("no_such_sound").HasSamples());

    // Without its file the music is synthesised and played from memory.
    output.Play(*music, AudioClip("shot_2"), true, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_EQ(output.StreamedId(), "");
    // Only the clip that was played counts; the LoadClip calls above left nothing in this number.
    EXPECT_EQ(output.LoadedCount(), 1);
}

TEST_F(SdlAudioOutputTest, DeferredClipsAreMadeInPiecesAndTheWaitingMusicStartsOnceMade) {
    const auto click = WriteClip("ui_click");  // a file needs no making
    // From here on, playing a sound that must be synthesised only notes the request, and MakeClips
    // does the work later.
    output.DeferSynthesis();
    output.Play(*music, AudioClip("main_theme"), true, 0.8f);
    output.PlayOneShot(*fx, AudioClip("shot_0"), 1.0f, 0.0f);
    EXPECT_TRUE(output.IsPlaying(*music)) << "waiting for its clip counts as playing";
    EXPECT_EQ(output.LoadedCount(), 0) << "nothing made or loaded when asked";
    output.Stop(*fx);
    // Asks for a looping sound and takes it back before its clip exists. The count of 1 at the end
    // shows that neither this one nor the one-shot was started late.
    output.Play(*fx, AudioClip("hit"), true, 1.0f);
    output.Stop(*fx);  // a stopped sound no longer waits
    EXPECT_FALSE(output.IsPlaying(*fx));

    // With no time to spare, one piece a call; the music waiting for its clip first.
    int themePieces = 1;
    // Counts the theme's pieces with a separate maker. Step returns true on the last piece, which
    // ends the loop without counting, hence the start at 1: false, false, true gives 3.
    for (auto theme = Sounds().Maker("main_theme"); !theme->Step();) ++themePieces;
    // Starts at 1 for the same reason: the call that finishes the theme ends the loop uncounted.
    // Equal numbers show one piece per call and no other clip made before the theme.
    int calls = 1;
    while (output.MakeClips(0.0) && output.LoadedCount() == 0) ++calls;
    EXPECT_EQ(calls, themePieces);
    EXPECT_EQ(output.LoadedCount(), 1) << "the music started once its clip was made";
    while (output.MakeClips(0.0)) ++calls;
    EXPECT_TRUE(output.IsPlaying(*music));
    EXPECT_FALSE(output.IsPlaying(*fx));
    EXPECT_EQ(output.LoadedCount(), 1) << "only the music was waiting";
    // Making the clip piece by piece must give the same samples as making it in one go.
    EXPECT_EQ(output.LoadClip("main_theme").Samples(), Sounds().Make("main_theme").Samples());
    EXPECT_EQ(output.LoadClip("ui_click").Samples(), click);
    // With nothing left to make the answer is false, however much time is offered.
    EXPECT_FALSE(output.MakeClips(10.0));
}

TEST_F(SdlAudioOutputTest, AShortClipEndsByItself) {
    // A tenth of a second: still playing when asked at once, even on a busy machine where the
    // card may take a whole buffer between two calls.
    output.Play(*fx, AudioClip("blip", std::vector<std::int16_t>(4410, 1000)), false, 1.0f);
    EXPECT_TRUE(output.IsPlaying(*fx));
    // Waits at most 300 x 10 ms, or 3 seconds, and leaves as soon as the clip has ended, so a clip
    // that never ends fails the test and does not hang it.
    for (int i = 0; i < 300 && output.IsPlaying(*fx); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(output.IsPlaying(*fx));
}

TEST_F(SdlAudioOutputTest, UnknownSoundsPlayNothing) {
    // The empty file rules out the file as a source, and the bank does not know the id either.
    clips.Write("no_such_sound.wav", "");
    output.Play(*music, AudioClip("no_such_sound"), true, 1.0f);
    output.PlayOneShot(*fx, AudioClip("no_such_sound"), 1.0f, 0.0f);
    EXPECT_FALSE(output.IsPlaying(*music));
    EXPECT_EQ(output.LoadedCount(), 0);
}

TEST(SdlAudioOutputClosedTest, WithoutADeviceEverythingIsSilent) {
    Engine engine;
    AudioSource& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
    SdlAudioOutput closed;  // never opened
    closed.Play(source, AudioClip("main_theme"), true, 1.0f);
    closed.PlayOneShot(source, AudioClip("shot_0"), 1.0f, 0.0f);
    EXPECT_FALSE(closed.IsPlaying(source));
    EXPECT_EQ(closed.StreamedId(), "");
    closed.Stop(source);
}

// An environment variable set for one test and put back after it.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. The
        // name is kept only as a pointer, so it must outlive this object; the callers pass
        // literals.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // No old value means that the variable was unset, which is not the same as empty, so it is
        // removed again.
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

  private:
    const char* _name;
    std::optional<std::string> _old;
};

// What SDL's disk driver wrote to `file`: float stereo, as the mixer makes it.
std::vector<float> Recorded(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    // Reads whole floats, left and right in turn; a few bytes left over at the end are dropped.
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    return samples;
}

// The first seconds of the mix as the card gets them, through SDL's disk driver: the music
// from its file at its volume with the master gain, and a one-shot on its side only.
TEST(SdlAudioOutputMixTest, TheCardGetsTheMusicFromItsFileAndAPannedSoundOnItsSide) {
    TempDir dir;
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    std::vector<std::int16_t> theme(3000);
    // Values run from 1000 to 7999 and are never 0, so the first sample that is not 0 marks the
    // start of the music. At i = 190 the product 7030 wraps to 30, which gives 1030.
    for (std::size_t i = 0; i < theme.size(); ++i) theme[i] = std::int16_t(1000 + i * 37 % 7000);
    ASSERT_TRUE(ClipFile::Write(dir.Path() / "main_theme.wav", theme));
    Engine engine;
    AudioSource& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
    // Each recording gets an output of its own, since the file name must be in the environment
    // before Open. The output is declared after `to`, so it is gone before the variable is put
    // back.
    const auto record = [&](const std::string& name, const auto& play) {
        const auto file = dir.Path() / name;
        const ScopedEnv to("SDL_DISKAUDIOFILE", file.string());
        SdlAudioOutput output;
        output.SetClipDir(dir.Path());
        output.UseSounds(&Sounds());
        EXPECT_TRUE(output.Open());
        play(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        output.Stop(source);
        return Recorded(file);
    };

    const auto music = record("music.raw", [&](SdlAudioOutput& output) {
        output.Play(source, AudioClip("main_theme"), true, 0.5f);
        EXPECT_EQ(output.StreamedId(), "main_theme");
    });
    const auto first = std::find_if(music.begin(), music.end(), [](float s) { return s != 0; });
    const std::size_t at = std::size_t(first - music.begin());
    // Left samples have even indexes, so an odd start would mean that the right side began first.
    ASSERT_EQ(at % 2, 0u) << "both sides start together";
    // Two rounds of the theme: it wraps from its end to its start.
    ASSERT_GE(music.size(), at + 4 * theme.size());
    for (std::size_t i = 0; i < 2 * theme.size(); ++i) {
        // The first sample, 1000, gives 1000 / 32768 * 0.5, about 0.0153, before the master gain.
        // Both sides must carry this same value.
        const float expected =
            float(theme[i % theme.size()]) / 32768.0f * 0.5f * SdlAudioOutput::kMasterGain;
        ASSERT_NEAR(music[at + 2 * i], expected, 1e-6f) << "frame " << i;
        ASSERT_NEAR(music[at + 2 * i + 1], expected, 1e-6f) << "frame " << i;
    }

    const auto right = record("right.raw", [&](SdlAudioOutput& output) {
        output.PlayOneShot(source, AudioClip("blip", std::vector<std::int16_t>(2000, 8000)), 1.0f,
                           1.0f);
    });
    float left = 0.0f;
    float peak = 0.0f;
    // Steps by stereo frames; `i + 1` keeps an unpaired last float from being read past the end.
    for (std::size_t i = 0; i + 1 < right.size(); i += 2) {
        left = std::max(left, std::abs(right[i]));
        peak = std::max(peak, right[i + 1]);
    }
    EXPECT_EQ(left, 0.0f);
    // The clip is a constant 8000, so the peak is 8000 / 32768, about 0.244, times the master
    // gain. An exact match shows that a sound this quiet passes unlimited.
    EXPECT_FLOAT_EQ(peak, 8000.0f / 32768.0f * SdlAudioOutput::kMasterGain);
}

// `id` as the synthesiser makes it, from just before its loudest sample on.
AudioClip FromItsPeak(std::string_view id) {
    const AudioClip clip = Sounds().Make(id);
    const auto& samples = clip.Samples();
    const auto peak = std::max_element(samples.begin(), samples.end(), [](auto a, auto b) {
        return std::abs(int(a)) < std::abs(int(b));
    });
    // Keeps 32 samples of run-up, held at the start of the clip: a peak at 1000 starts from 968,
    // one at 10 from 0.
    const auto from = samples.begin() + std::max<std::ptrdiff_t>(0, peak - samples.begin() - 32);
    return AudioClip(std::string(id) + "_peak", std::vector<std::int16_t>(from, samples.end()));
}

// The loudest the game can be: the theme at its peak with every effect at once, each from its
// own peak and at full volume, mixed by the real mixer into SDL's disk driver.
TEST(SdlAudioOutputMixTest, TheLoudestCaseStaysUnderFullScale) {
    TempDir dir;
    const auto recording = dir.Path() / "mix.raw";
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv file("SDL_DISKAUDIOFILE", recording.string());
    Engine engine;
    SceneObject& o = engine.CreateObject("Sound");
    AudioSource& music = o.AddComponent<AudioSource>();
    AudioSource& fx = o.AddComponent<AudioSource>();
    std::vector<AudioClip> effects;
    // The two themes are not effects; the main one is added below as the music.
    for (const std::string& id : Sounds().Ids())
        if (id != brimble::ui::sound_ids::MainTheme && id != brimble::ui::sound_ids::MenuTheme)
            effects.push_back(FromItsPeak(id));
    const AudioClip theme = FromItsPeak("main_theme");
    {
        // No bank is set, because each clip here brings its own samples.
        SdlAudioOutput output;
        output.SetClipDir(dir.Path());
        ASSERT_TRUE(output.Open());
        // Everything loaded first and silently, so that it all starts in the same buffer.
        output.Play(music, theme, true, 0.0f);
        for (const AudioClip& clip : effects) output.PlayOneShot(fx, clip, 0.0f, 0.0f);
        output.Stop(music);
        output.Stop(fx);

        output.Play(music, theme, true, brimble::ui::SoundManager::MusicVolume);
        for (const AudioClip& clip : effects) output.PlayOneShot(fx, clip, 1.0f, 0.0f);
        // Nothing may have been loaded twice or left out: one clip for each effect, plus the
        // theme.
        ASSERT_EQ(output.LoadedCount(), int(effects.size()) + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const auto peaks = output.PeaksSoFar();
        // The mixed peak must be well above 1, or the test would not put the limiter to work at
        // all.
        EXPECT_GT(peaks.mixed, 1.5f) << "the sounds added up far past full scale";
        EXPECT_LE(peaks.played, SdlAudioOutput::kCeiling);
        EXPECT_GT(peaks.played, 0.8f * SdlAudioOutput::kCeiling) << "limited, not silenced";
    }
    // Read only after the block above has destroyed the output, so the driver has finished with
    // the file.
    const std::vector<float> samples = Recorded(recording);
    // A quarter of the sample rate, counted in floats of two sides, is an eighth of a second of
    // sound.
    ASSERT_GT(samples.size(), std::size_t(AudioClip::kSampleRate / 4));
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.7f);
}

// Fails when the synthesiser changes but the clip files were not built again, because every id is
// compared sample by sample.
TEST(SdlAudioOutputBuildTest, TheBuildWritesEverySoundAsTheSynthesiserMakesIt) {
    const auto dir = desktop::ProgramLayout().ClipDir();
    for (const std::string& id : Sounds().Ids()) {
        SCOPED_TRACE(id);
        const auto samples = ClipFile::Read(dir / (id + ".wav"));
        ASSERT_TRUE(samples) << "no clip in " << dir;
        EXPECT_EQ(*samples, Sounds().Make(id).Samples());
    }
}

}  // namespace
