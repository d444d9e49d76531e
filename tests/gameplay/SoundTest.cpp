// What the player hears: a sound for each thing that happens, under the sound switch, panned
// by its place on screen, clearly over the music, which dips under the stings.
#include <algorithm>
#include <cmath>

#include "GameFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "scene/ControlNames.h"
#include "ui/fx/CameraShake.h"

namespace brimble::test {
namespace {

using data::Human;

class SoundTest : public GameFixture {
  protected:
    void Play(const std::string& level) {
        WriteLevel(1, level);
        Launch();
        StartLevel();
        audio.Clear();
    }
    void Hit(actors::HumanController& target) {
        Game().HandleHit(target);
        target.HandleHit();
    }
    /// The one-shots played since the last Clear, by clip id.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> ids;
        for (const auto& p : audio.History())
            if (p.oneShot) ids.push_back(p.clipId);
        return ids;
    }
    const engine::HeadlessAudioOutput::Played* Last(const std::string& id) const {
        const auto& history = audio.History();
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (it->clipId == id) return &*it;
        return nullptr;
    }
    ui::SoundManager& Sound() { return *scene.soundManager; }
    /// Every sound but the drop's, once each: eleven.
    void PlayEveryEffect() {
        const engine::Vec3 at{3.0f, 0.0f, 0.0f};
        Sound().PlayHitFx(at);
        Sound().PlayCoinFx(at);
        for (int level = 0; level < 4; ++level) Sound().PlayComboFx(at, level);
        Sound().PlayPenaltyFx(at);
        Sound().PlaySwatFx(at);
        Sound().PlayWinFx();
        Sound().PlayLoseFx();
        Sound().PlayClickFx();
    }
    engine::AudioSource& Music() {
        // The manager's object carries the effects' source first, the music's second.
        std::vector<engine::AudioSource*> sources;
        Sound().Object().GetComponentsInChildren(sources);
        return *sources.at(1);
    }
};

constexpr const char* kMixedLevel = R"({"goal": "hitCount", "goalType": "man1", "goalCount": 99,
    "people": [{"type": "man1", "standing": 1}, {"type": "woman1", "standing": 1},
               {"type": "policeman", "standing": 1}, {"type": "swat", "standing": 1}]})";

TEST_F(SoundTest, EachThingThatHappensSoundsWhereTheScoringDecidesIt) {
    Play(kMixedLevel);
    auto* man = CrowdOf(Human::man1).at(0);
    Hit(*man);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"coin"}));
    // Each combo level a chime of its own, the last one repeating.
    for (const char* combo : {"combo_0", "combo_1", "combo_2", "combo_3", "combo_3"}) {
        audio.Clear();
        Hit(*man);
        EXPECT_EQ(OneShots(), (std::vector<std::string>{"coin", combo}));
    }
    audio.Clear();
    Hit(*CrowdOf(Human::policeman).at(0));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"penalty"}));

    audio.Clear();
    Hit(*CrowdOf(Human::swat).at(0));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"swat_hit"}));
    // The sting comes with the lose screen, a second later, and the music dips under it.
    Seconds(0.9);
    EXPECT_EQ(audio.CountOf("lose_sting"), 0);
    Seconds(0.2);
    EXPECT_EQ(audio.CountOf("lose_sting"), 1);
    EXPECT_TRUE(Screens().Screen(GameScreen::Lose)->IsVisible());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Sound().MusicLevel(), ui::SoundManager::DuckedMusic);
    EXPECT_FLOAT_EQ(Music().Volume(),
                    ui::SoundManager::MusicVolume * ui::SoundManager::DuckedMusic);
    Seconds(ui::SoundManager::DuckSeconds + ui::SoundManager::DuckRiseSeconds);
    EXPECT_FLOAT_EQ(Sound().MusicLevel(), 1.0f);
    EXPECT_FLOAT_EQ(Music().Volume(), ui::SoundManager::MusicVolume);
}

TEST_F(SoundTest, AWonLevelEndsWithTheWinSting) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 1, "people": [
        {"type": "man1", "standing": 1}]})");
    Launch();
    StartLevel();
    Hit(*CrowdOf(Human::man1).at(0));
    Seconds(1.1);
    EXPECT_EQ(audio.CountOf("win_sting"), 1);
    EXPECT_EQ(audio.CountOf("lose_sting"), 0);
}

TEST_F(SoundTest, AProjectileOnSomeoneBonksAndShakesOnlyTheDrawnView) {
    Play(kMixedLevel);
    engine::Camera& camera = *scene.camera;
    auto& shake = *camera.Object().GetComponent<ui::CameraShake>();
    DropOn(*CrowdOf(Human::woman1).at(0));
    EXPECT_EQ(audio.CountOf("hit"), 1);
    EXPECT_EQ(Last("hit")->pan,
              ui::SoundManager::PanAt(CrowdOf(Human::woman1).at(0)->FxAnchor()->Position()));
    EXPECT_TRUE(shake.IsShaking());
    Frames(2);
    const engine::Vec2 offset = camera.DrawOffset();
    EXPECT_GT(std::hypot(offset.x, offset.y), 0.0f);
    EXPECT_LE(std::hypot(offset.x, offset.y), ui::CameraShake::Amplitude * std::sqrt(2.0f));
    // Play reads the camera where the bird spawn root carries it, shake or not.
    EXPECT_EQ(camera.GetTransform().Position().x, scene.birdSpawnRoot->Position().x);
    Seconds(ui::CameraShake::Seconds + 0.05);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(camera.DrawOffset(), (engine::Vec2{}));
}

TEST_F(SoundTest, StreetSoundsArePannedByTheirPlaceOnScreen) {
    Play(kMixedLevel);
    const float centre = scene.camera->GetTransform().Position().x;
    const float half = W() / 2.0f;
    const float width = ui::SoundManager::PanWidth;
    const struct {
        float x;
        float pan;
    } cases[] = {{centre, 0.0f},
                 {centre - half, -width},
                 {centre + half, width},
                 {centre + half / 2, width / 2},
                 {centre + 3 * half, width},
                 {centre - 3 * half, -width}};
    for (const auto& c : cases)
        EXPECT_NEAR(ui::SoundManager::PanAt({c.x, 0.0f, 0.0f}), c.pan, 1e-5f) << c.x - centre;

    // The drop is panned by the drop point's place: near the middle, the camera riding with
    // the bird.
    Bird().Shoot();
    const auto* shot = audio.History().empty() ? nullptr : &audio.History().back();
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(shot->clipId.starts_with("shot_"));
    const engine::Vec3 drop = Bird().GetTransform().Position() + Bird().BombOrigin();
    EXPECT_FLOAT_EQ(shot->pan, ui::SoundManager::PanAt(drop));
    EXPECT_NE(shot->pan, 0.0f);
}

TEST_F(SoundTest, TheSoundSwitchSilencesEveryEffectAndNoneDrawsARandomNumber) {
    Play(kMixedLevel);
    const std::uint64_t draws = engine::Random::DrawCount();
    PlayEveryEffect();
    EXPECT_EQ(OneShots().size(), 11u);
    EXPECT_EQ(engine::Random::DrawCount(), draws);

    Seconds(ui::SoundManager::DuckSeconds + ui::SoundManager::DuckRiseSeconds);
    audio.Clear();
    data::PlayerData::SetSoundEnabled(false);
    PlayEveryEffect();
    Bird().Shoot();
    auto& input = Engine().GetSystem<engine::UIInput>();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameTurnButton)));
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(engine::Random::DrawCount(), draws) << "the drop sound draws only when it plays";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Sound().MusicLevel(), 1.0f) << "no sting, no dip";
}

TEST_F(SoundTest, ButtonsClickButTheDropButtonSoundsItsDrop) {
    Play(kMixedLevel);
    auto& input = Engine().GetSystem<engine::UIInput>();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameTurnButton)));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"ui_click"}));
    audio.Clear();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameShootButton)));
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_TRUE(OneShots()[0].starts_with("shot_"));
    audio.Clear();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameSettingsButton)));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"ui_click"}));
}

// The loudest 50 ms of a clip, in dB of full scale, at `volume`.
double LoudestDb(const std::string& id, float volume) {
    const auto clip = engine::SoundSynth::Make(id);
    const auto& s = clip.Samples();
    const std::size_t window = engine::AudioClip::kSampleRate / 20;
    double loudest = 0.0;
    for (std::size_t start = 0; start < s.size(); start += window / 4) {
        double sum = 0.0;
        for (std::size_t i = start; i < std::min(s.size(), start + window); ++i)
            sum += double(s[i]) * s[i] / (32768.0 * 32768.0);
        loudest = std::max(loudest, std::sqrt(sum / double(window)));
    }
    return 20.0 * std::log10(loudest * volume);
}

TEST_F(SoundTest, EveryEffectStandsAtLeastSixDecibelsOverTheLoudestMomentOfTheMusic) {
    Play(kMixedLevel);
    const double music = LoudestDb("main_theme", Music().Volume());
    Sound().PlayShotFx();
    PlayEveryEffect();
    ASSERT_EQ(audio.History().size(), 12u);
    for (const auto& played : audio.History()) {
        SCOPED_TRACE(played.clipId);
        EXPECT_GE(LoudestDb(played.clipId, played.volume), music + 6.0);
    }
    // Every drop sound, not only the one drawn.
    for (const char* shot : {"shot_0", "shot_1", "shot_2"})
        EXPECT_GE(LoudestDb(shot, audio.History()[0].volume), music + 6.0) << shot;
}

}  // namespace
}  // namespace brimble::test
