// What the player hears: a sound for each thing that happens, under the sound switch, panned
// by its place on screen, clearly over the music, which dips under the stings.
#include <algorithm>
#include <cmath>

#include "GameFixture.h"
#include "actors/BirdFlourish.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIInput.h"
#include "scene/ControlNames.h"
#include "ui/fx/CameraShake.h"
#include "ui/fx/GameSounds.h"
#include "ui/fx/Pop.h"
#include "ui/fx/Wobble.h"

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

// The goal of 99 keeps hits from winning the level. Only the SWAT officer can end it quickly, so
// cases strike him last.
constexpr const char* kMixedLevel = R"({"goal": "hitCount", "goalType": "man1", "goalCount": 99,
    "people": [{"type": "man1", "standing": 1}, {"type": "woman1", "standing": 1},
               {"type": "policeman", "standing": 1}, {"type": "swat", "standing": 1}]})";

TEST_F(SoundTest, EachThingThatHappensSoundsWhereTheScoringDecidesIt) {
    Play(kMixedLevel);
    auto* man = CrowdOf(Human::man1).at(0);
    Hit(*man);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"coin"}));
    // Each combo level a chime of its own, the last one repeating.
    // The third hit on him makes him a zombie, with a groan of its own.
    int hits = 1;
    for (const char* combo : {"combo_0", "combo_1", "combo_2", "combo_3", "combo_3"}) {
        audio.Clear();
        Hit(*man);
        std::vector<std::string> heard = {"coin", combo};
        if (++hits == 3) heard.push_back("zombie");
        EXPECT_EQ(OneShots(), heard) << "hit " << hits;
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

TEST_F(SoundTest, ButtonsClickButTheDropAndTurnButtonsSoundWhatTheyDo) {
    Play(kMixedLevel);
    auto& input = Engine().GetSystem<engine::UIInput>();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameTurnButton)));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"swoop"}));
    audio.Clear();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameShootButton)));
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_TRUE(OneShots()[0].starts_with("shot_"));
    audio.Clear();
    EXPECT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameSettingsButton)));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"ui_click"}));
}

// Every press of a control in play is answered, also the ones that cannot act: a press while
// the bird reloads knocks and shakes the drop button, the reload's end ticks, a drop on the
// pavement splats, a boost whooshes.
TEST_F(SoundTest, EveryPressInPlayIsAnswered) {
    constexpr const char* kEmptyStreet =
        R"({"goal": "hitCount", "goalType": "man1", "goalCount": 1, "people": []})";
    Play(kEmptyStreet);
    auto& input = Engine().GetSystem<engine::UIInput>();
    auto& shoot = *input.Find<engine::Button>(scene::controls::GameShootButton);
    ASSERT_TRUE(input.Press(shoot));
    const auto drops = Bird().BombCount();
    audio.Clear();
    EXPECT_FALSE(input.Press(shoot)) << "reloading: the press does nothing...";
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"not_ready"})) << "...but says so";
    EXPECT_TRUE(shoot.Object().GetComponent<ui::Wobble>()->Playing());
    EXPECT_EQ(Bird().BombCount(), drops);

    audio.Clear();
    Seconds(Bird().birdData.bombCooldown + 0.05f);
    const auto played = [this](const char* id) {
        const std::vector<std::string> shots = OneShots();
        return std::count(shots.begin(), shots.end(), id);
    };
    EXPECT_EQ(played("reloaded"), 1);
    Seconds(3.0);  // the drop falls through the empty street onto the pavement
    EXPECT_EQ(played("splat"), 1);

    audio.Clear();
    auto& boost = *input.Find<engine::Selectable>(scene::controls::GameBoostButton);
    ASSERT_TRUE(input.Hold(boost, true));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"whoosh"}));
    Frames(1);
    auto& streaks =
        *Bird().GetTransform().Find("SpeedLines")->Object().GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(streaks.Enabled()) << "a boost trails streaks of air";
    input.Hold(boost, false);
    Frames(1);
    EXPECT_FALSE(streaks.Enabled());

    // A turn swings the bird round: its picture narrows for a moment, then fills again.
    const float width = Bird().Object().GetComponent<engine::SpriteRenderer>()->Size().x;
    ASSERT_TRUE(input.Press(*input.Find<engine::Button>(scene::controls::GameTurnButton)));
    Seconds(actors::BirdFlourish::BankSeconds / 2);
    EXPECT_LT(Bird().Object().GetComponent<engine::SpriteRenderer>()->Size().x, width);
    Seconds(actors::BirdFlourish::BankSeconds);
    EXPECT_EQ(Bird().Object().GetComponent<engine::SpriteRenderer>()->Size().x, width);
}

// The goal counter answers each hit that counts: it pops, its face bumps, and it ticks.
TEST_F(SoundTest, TheGoalCounterPopsAndTicksAsItRises) {
    Play(kMixedLevel);
    Frames(1);
    auto& pop = *Engine().FindObject("GameGoalPanel")->GetComponent<ui::Pop>();
    EXPECT_FALSE(pop.Playing());
    Hit(*CrowdOf(Human::woman1).at(0));  // not the goal's kind: no count, no pop
    Frames(1);
    EXPECT_FALSE(pop.Playing());
    EXPECT_EQ(audio.CountOf("tick"), 0);
    Hit(*CrowdOf(Human::man1).at(0));
    Frames(1);
    EXPECT_TRUE(pop.Playing());
    EXPECT_TRUE(
        Engine().FindObject(scene::controls::GameGoalImage)->GetComponent<ui::Pop>()->Playing());
    EXPECT_EQ(audio.CountOf("tick"), 1);
    Seconds(ui::Pop::Seconds + 0.05);
    EXPECT_FALSE(pop.Playing());
}

// The loudest 50 ms of a clip, in dB of full scale, at `volume`.
double LoudestDb(const std::string& id, float volume) {
    const auto clip = ui::GameSounds::Bank().Make(id);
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
    // The drop has to be played first, because the last loop takes its volume from entry 0 of the
    // history.
    Sound().PlayShotFx();
    PlayEveryEffect();
    // The drop and the eleven others. A missing effect would otherwise go unnoticed, as the loop
    // checks only what was played.
    ASSERT_EQ(audio.History().size(), 12u);
    for (const auto& played : audio.History()) {
        SCOPED_TRACE(played.clipId);
        // Each clip is measured at the volume it was really played with. 6 dB is about twice the
        // amplitude.
        EXPECT_GE(LoudestDb(played.clipId, played.volume), music + 6.0);
    }
    // Every drop sound, not only the one drawn.
    for (const char* shot : {"shot_0", "shot_1", "shot_2"})
        EXPECT_GE(LoudestDb(shot, audio.History()[0].volume), music + 6.0) << shot;
}

}  // namespace
}  // namespace brimble::test
