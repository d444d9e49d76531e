// How each report is scored: goal progress, coins, combos, penalties, texts, the end.
#include "GameFixture.h"
#include "data/ConfigProvider.h"
#include "engine/render/WorldText.h"

namespace brimble::test {
namespace {

using data::Human;

// A copy of what one label showed when Texts() ran, so a test can compare it later without holding
// on to the effect object. The position is the label's world position.
struct FloatingText {
    std::string text;
    engine::Color tint;
    float size;
    engine::Vec3 at;
};

// Drives the scoring without flying or dropping anything: Play() builds and starts a level from
// JSON, Hit() reports a touch directly, and the results are read back from the game, the bird's
// stock and the effect objects under the effects manager. As Hit() never shoots, a change in the
// stock during a test comes from the scoring itself or from SetBombCount.
class ScoringTest : public GameFixture {
  protected:
    void Play(const std::string& level) {
        WriteLevel(1, level);
        store.SetInt("LevelNumber", 1);  // a win in an earlier case has moved on
        Launch();
        StartLevel();
    }
    /// What a projectile does on its first touch of `target`.
    void Hit(actors::HumanController& target) {
        // Scoring goes first because it pays by the state the hit found. A standing goal
        // pedestrian pays 5 and is Angry afterwards; in the other order the same hit would be paid
        // as an angry one, 25.
        Game().HandleHit(target);
        target.HandleHit();
    }
    // Coin effects still on screen, not money earned. Hits reported without a frame between them
    // leave all their coins alive, so the count adds up over a test.
    int Coins() const { return Count("CoinFx"); }
    int Count(std::string_view name) const {
        int n = 0;
        for (engine::Transform* child : scene.fxManager->GetTransform().Children())
            n += child->Object().Name() == name && !child->Object().IsDestroyed() ? 1 : 0;
        return n;
    }
    // Reads the labels in child order, which the text test relies on to match them with the order
    // they were spawned in. Effects without a label, such as coins, are skipped.
    std::vector<FloatingText> Texts() const {
        std::vector<FloatingText> texts;
        for (engine::Transform* child : scene.fxManager->GetTransform().Children()) {
            auto* label = child->Object().GetComponentInChildren<engine::WorldText>();
            if (label)
                texts.push_back({label->Text(), label->Tint(), label->FontSize(),
                                 label->GetTransform().Position()});
        }
        return texts;
    }
    // Taken from the record rather than written out, so the expectations follow the data when a
    // human's coins are retuned.
    static int CoinsOf(Human kind) { return data::RecordLoader::HumanRecord(kind).coinsPerHit; }
};

// The goal count of 9 is out of reach, so the level stays open for all three hits. The combo bonus
// is added on top of the hit's own pay and grows with the run, whoever is hit: 10, then 25 + 5,
// then the woman's coins + 10.
TEST_F(ScoringTest, GoalHitsPayByStateOtherHumansByRecordAndRunsEarnCombos) {
    Play(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 9, "people": [
        {"type": "man1", "walking": 1}, {"type": "woman3", "standing": 1}]})");
    auto* man = CrowdOf(Human::man1).at(0);
    auto* woman = CrowdOf(Human::woman3).at(0);

    Hit(*man);  // walking, first of the run
    EXPECT_EQ(Game().Reward(), 10);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(Coins(), 1);
    EXPECT_TRUE(Texts().empty());

    Hit(*man);  // angry now, second of the run
    EXPECT_EQ(Game().Reward(), 10 + 25 + 5);
    EXPECT_EQ(Game().HitCount(), 2);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "Combo!");

    Hit(*woman);  // not the goal kind: its own coins, the run goes on
    EXPECT_EQ(Game().Reward(), 40 + CoinsOf(Human::woman3) + 10);
    EXPECT_EQ(Game().HitCount(), 2);
    EXPECT_EQ(Game().ComboCount(), 3);
    EXPECT_EQ(Coins(), 3);
}

TEST_F(ScoringTest, AGoalHitPaysByTheStateItFoundThePedestrianIn) {
    Play(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 99, "people": [
        {"type": "man1", "standing": 1}, {"type": "man1", "walking": 1},
        {"type": "man1", "running": 1}]})");
    // Throws instead of returning null, so a missing pedestrian fails the test with the state's
    // name rather than crashing on a dereference.
    auto in = [this](HumanState state) {
        for (auto* h : CrowdOf(Human::man1))
            if (h->State() == state) return h;
        throw std::runtime_error("no man1 " + std::string(data::ToString(state)));
    };
    // All three are picked before the first hit, since hits change states and a later search could
    // find the wrong man.
    actors::HumanController* const walker = in(HumanState::Walk);
    actors::HumanController* const runner = in(HumanState::Run);
    actors::HumanController* const stander = in(HumanState::Stand);
    // Each hit alone (a miss between breaks the run, so no combo is paid); the stander is hit
    // on through angry and panicking until it is a zombie, which takes hits as a zombie.
    const struct {
        actors::HumanController* target;
        HumanState before;
        int pays;
    } hits[] = {{walker, HumanState::Walk, 10},      {runner, HumanState::Run, 15},
                {stander, HumanState::Stand, 5},     {stander, HumanState::Angry, 25},
                {stander, HumanState::PanicRun, 30}, {stander, HumanState::Zombie, 35},
                {stander, HumanState::Zombie, 35}};
    for (const auto& h : hits) {
        // Also checks the chain of states: each row of the stander only holds if the previous hit
        // moved him on, from Stand through Angry and PanicRun to Zombie, where he stays.
        ASSERT_EQ(h.target->State(), h.before);
        const int before = Game().Reward();
        Hit(*h.target);
        EXPECT_EQ(Game().Reward() - before, h.pays) << data::ToString(h.before);
        Game().HandleMiss();
    }
}

// The woman is not the goal kind, so each hit pays the same coins whatever her state, and only the
// bonus varies. Six hits in a run pay six times her coins plus 0 + 5 + 10 + 15 + 20 + 20 = 70.
TEST_F(ScoringTest, ComboLevelsClimbToTheLastEntryAndAMissBreaksTheRun) {
    Play(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 99, "people": [
        {"type": "woman1", "standing": 1}]})");
    auto* woman = CrowdOf(Human::woman1).at(0);
    const int coins = CoinsOf(Human::woman1);
    const int combo[] = {0, 5, 10, 15, 20, 20};
    int expected = 0;
    for (int bonus : combo) {
        Hit(*woman);
        expected += coins + bonus;
        EXPECT_EQ(Game().Reward(), expected);
    }
    Game().HandleMiss();
    Hit(*woman);
    EXPECT_EQ(Game().Reward(), expected + coins);  // a first hit again
    EXPECT_EQ(Game().ComboCount(), 1);
}

// Both officers cost one projectile and show a penalty text, but only the goal kind earns coins
// and counts. The man's hit comes first so that there is a run of one for the officer to break.
TEST_F(ScoringTest, PoliceCostAProjectileBreakTheRunAndPayOnlyAsTheGoal) {
    Play(R"({"goal": "hitCount", "goalType": "policeman", "goalCount": 9, "people": [
        {"type": "policeman", "standing": 1}, {"type": "policewoman", "standing": 1},
        {"type": "man1", "standing": 1}]})");
    auto* cop = CrowdOf(Human::policeman).at(0);
    auto* other = CrowdOf(Human::policewoman).at(0);
    auto* man = CrowdOf(Human::man1).at(0);
    const int stock = Bird().BombCount();

    Hit(*man);
    Hit(*cop);  // the goal kind: pays by state, counts, resets the run
    EXPECT_EQ(Game().Reward(), CoinsOf(Human::man1) + 5);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(Game().ComboCount(), 0);
    EXPECT_EQ(Bird().BombCount(), stock - 1);

    Hit(*other);  // not the goal: a penalty and nothing else
    EXPECT_EQ(Game().Reward(), CoinsOf(Human::man1) + 5);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(Bird().BombCount(), stock - 2);
    int penalties = 0;
    for (const auto& t : Texts()) penalties += t.text == "Penalty" ? 1 : 0;
    EXPECT_EQ(penalties, 2);
    // One coin for the man and one for the goal officer; the other officer shows none.
    EXPECT_EQ(Coins(), 2);
}

// Here the count rises only on the hit that turns someone, the third on a standing man: Stand,
// Angry, PanicRun, then zombie. That hit adds 30 to his usual coins, and the run adds 5 for the
// second hit and 10 for the third.
TEST_F(ScoringTest, ZombieLevelsCountTheHitThatTurnsAPanickingHuman) {
    Play(R"({"goal": "zombieCount", "goalCount": 5, "people": [
        {"type": "man4", "standing": 1}, {"type": "policeman", "standing": 1}]})");
    auto* man = CrowdOf(Human::man4).at(0);
    auto* cop = CrowdOf(Human::policeman).at(0);
    const int coins = CoinsOf(Human::man4);
    Hit(*man);
    Hit(*man);
    EXPECT_EQ(Game().HitCount(), 0);
    // The pointer stays on through hits that do not count and goes off once he is turned.
    EXPECT_TRUE(man->GetTransform().Find("Pointer")->Object().ActiveSelf());
    Hit(*man);  // in PanicRun: turned
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_FALSE(man->GetTransform().Find("Pointer")->Object().ActiveSelf());
    EXPECT_EQ(Game().Reward(), 3 * coins + 30 + 5 + 10);

    Hit(*cop);
    Hit(*cop);
    ASSERT_EQ(cop->State(), HumanState::PanicRun);
    const int reward = Game().Reward();
    Hit(*cop);  // police never turn and never count
    EXPECT_EQ(cop->State(), HumanState::PanicRun);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(Game().Reward(), reward);
}

// The stock is set to what remains after the drop, so 0 means the landing projectile was the last.
// The goal is judged before the stock: with one left and a goal of 1, the police hit takes the
// stock to 0 and the level is still won.
TEST_F(ScoringTest, TheStockIsTestedWhenAProjectileLandsSoTheLastOneStillCounts) {
    struct Case {
        const char* name;
        int stock;  // projectiles left when the report comes
        bool hitPolice;
        int goalCount;
        FailReason expected;
        bool ended;
    };
    const Case cases[] = {
        {"last projectile reaches the goal", 0, false, 1, FailReason::None, true},
        {"last projectile misses the goal", 0, false, 5, FailReason::OutOfAmmo, true},
        {"one left: a hit goes on", 1, false, 5, FailReason::None, false},
        {"police take the last one", 1, true, 5, FailReason::OutOfAmmo, true},
        {"police goal reached by that hit", 1, true, 1, FailReason::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(
            std::string(R"({"goal": "hitCount", "goalType": ")") +
            (c.hitPolice ? "policeman" : "man1") + R"(", "goalCount": )" +
            std::to_string(c.goalCount) +
            R"(, "people": [{"type": "man1", "standing": 1}, {"type": "policeman", "standing": 1}]})");
        // Set after Play() so that the case's number, not the level's starting stock, is what the
        // hit finds.
        Bird().SetBombCount(c.stock);
        Hit(*CrowdOf(c.hitPolice ? Human::policeman : Human::man1).at(0));
        // A level that has ended is paused, won or lost; the fail reason tells the two apart.
        EXPECT_EQ(Game().IsPaused(), c.ended);
        EXPECT_EQ(Game().FailReason(), c.expected);
        // Each case launches its own game, so this one is closed first.
        Shutdown();
    }
}

// A miss breaks the run at once but takes nothing from the stock: with 1 left play goes on, with 0
// it ends.
TEST_F(ScoringTest, AMissEndsTheLevelOnlyWithNothingLeft) {
    Play(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": [
        {"type": "man1", "standing": 1}]})");
    Hit(*Crowd().at(0));
    Bird().SetBombCount(1);
    Game().HandleMiss();
    EXPECT_EQ(Game().ComboCount(), 0);
    EXPECT_FALSE(Game().IsPaused());
    Bird().SetBombCount(0);
    Game().HandleMiss();
    EXPECT_EQ(Game().FailReason(), FailReason::OutOfAmmo);
}

// A goal of one swat would be won by this very hit if it counted, so the failure shows that the
// swat rule wins over the goal. The earlier hit leaves a run of 1 and some reward, both of which
// must stay untouched.
TEST_F(ScoringTest, SwatEndsTheLevelEvenAsTheGoalKindAndLeavesTheRun) {
    Play(R"({"goal": "hitCount", "goalType": "swat", "goalCount": 1, "people": [
        {"type": "swat", "standing": 1}, {"type": "man1", "standing": 1}]})");
    Hit(*CrowdOf(Human::man1).at(0));
    const int reward = Game().Reward();
    Hit(*CrowdOf(Human::swat).at(0));
    EXPECT_EQ(Game().FailReason(), FailReason::HitSwat);
    EXPECT_EQ(Game().HitCount(), 0);
    EXPECT_EQ(Game().Reward(), reward);
    EXPECT_EQ(Game().ComboCount(), 1);
}

// Calls the effects manager directly, with no frame in between, so places are read before any
// animation moves them. Levels count from 0, the second hit of a run. Combo texts start one unit
// above the anchor, y 1 to 2, while the penalty starts on it.
TEST_F(ScoringTest, ComboAndPenaltyTextsHaveTheirWordsColoursSizesAndPlaces) {
    Play(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 99, "people": [
        {"type": "man1", "standing": 1}]})");
    const engine::Vec3 anchor{3.0f, 1.0f, 0.0f};
    const engine::Color green{0, 1, 0, 1};
    const engine::Color red{1, 0, 0, 1};
    const struct {
        int level;
        const char* text;
        float size;
    } combos[] = {
        {0, "Combo!", 50}, {1, "Super Combo!", 60}, {2, "Mega Combo!", 70}, {3, "Giga Combo!", 80}};
    for (const auto& c : combos) scene.fxManager->ShowComboFx(anchor, c.level);
    scene.fxManager->ShowPenaltyFx(anchor);

    const auto texts = Texts();
    // Stops here on a wrong count, since the checks below index up to 4.
    ASSERT_EQ(texts.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(texts[i].text, combos[i].text);
        EXPECT_EQ(texts[i].tint, green);
        EXPECT_EQ(texts[i].size, combos[i].size);
        EXPECT_EQ(texts[i].at, (engine::Vec3{3.0f, 2.0f, 0.0f}));
    }
    EXPECT_EQ(texts[4].text, "Penalty");
    EXPECT_EQ(texts[4].tint, red);
    EXPECT_EQ(texts[4].size, 50.0f);
    EXPECT_EQ(texts[4].at, anchor);

    // Each effect removes itself when its animation ends.
    scene.fxManager->ShowCoinFx(anchor);
    Seconds(1.5);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace brimble::test
