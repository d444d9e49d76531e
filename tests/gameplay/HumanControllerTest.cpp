// Pedestrians: the escalation of hits, walking to turning points, and panic turns.
#include <cmath>

#include "GameFixture.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace brimble::test {
namespace {

using data::Human;

class HumanControllerTest : public GameFixture {
  protected:
    void SetUp() override {
        // Two of man3 are needed by the test that compares their animations, and the swat walks so
        // that a hit can be seen not to change its state.
        WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": [
            {"type": "man3", "standing": 2}, {"type": "policewoman", "standing": 1},
            {"type": "swat", "walking": 1}]})");
        Launch();
    }
    static float X(const actors::HumanController* h) { return h->GetTransform().LocalPosition().x; }
    // Moves along the street only; height and depth keep the values given when the pedestrian was
    // placed.
    static void PutAt(actors::HumanController* h, float x) {
        const engine::Vec3 p = h->GetTransform().LocalPosition();
        h->GetTransform().SetLocalPosition({x, p.y, p.z});
    }
    static float Flash(const actors::HumanController* h) {
        return h->Object().GetComponent<engine::SpriteRenderer>()->Flash();
    }
    // Half of W(), the margin that turning points keep from both street ends and from the walker.
    float H() const { return W() / 2.0f; }
    float Length() const { return data::RecordLoader::Street().length; }
};

TEST_F(HumanControllerTest, HitsEscalateByTagAndEveryHitFlashes) {
    using S = HumanState;
    // Entry i of after is the state expected once i + 1 hits have landed. The fourth hit shows
    // that the last stage holds: man3 stays a zombie and the policewoman never gets past the panic
    // run.
    const struct {
        Human kind;
        S after[4];
    } cases[] = {
        {Human::man3, {S::Angry, S::PanicRun, S::Zombie, S::Zombie}},
        {Human::policewoman, {S::Angry, S::PanicRun, S::PanicRun, S::PanicRun}},
        {Human::swat, {S::Walk, S::Walk, S::Walk, S::Walk}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(data::ToString(c.kind)));
        auto* h = CrowdOf(c.kind).at(0);
        auto* animator = h->Object().GetComponent<engine::Animator>();
        for (S expected : c.after) {
            // The last flash has to die out first, or the check after the hit could pass on what
            // is left of it.
            Seconds(0.5);
            ASSERT_EQ(Flash(h), 0.0f);
            h->HandleHit();
            EXPECT_EQ(h->State(), expected);
            EXPECT_EQ(animator->CurrentState(), data::ToString(expected));
            EXPECT_GT(Flash(h), 0.0f);
        }
    }
}

TEST_F(HumanControllerTest, AnAngryPedestrianStandsAndPanicRunsAtPanicSpeed) {
    auto* h = CrowdOf(Human::man3).at(0);
    // The middle of the street keeps the ends, where a pedestrian has to turn, out of this
    // measurement.
    PutAt(h, Length() / 2.0f);
    h->HandleHit();
    const float x = X(h);
    FixedSteps(10);
    EXPECT_EQ(X(h), x);
    h->HandleHit();
    // Bring the bird close so that the panic run is a plain run.
    scene.birdSpawnRoot->SetLocalPosition({X(h), 0.0f, 0.0f});
    const float start = X(h);
    const int direction = h->Direction();
    FixedSteps(1);
    // One fixed step lasts 0.02 s, so a panic speed of 2 would mean 0.04 of travel. Multiplying by
    // the direction makes the distance positive whichever way the run goes.
    EXPECT_NEAR((X(h) - start) * float(direction),
                data::RecordLoader::HumanRecord(Human::man3).panicSpeed * 0.02f, 1e-4f);
}

TEST_F(HumanControllerTest, ATargetTooCloseToTheEndReversesTheWalkFirst) {
    auto* h = CrowdOf(Human::man3).at(0);
    // A target ahead must be at least H() away and no further than Length() - H(). From here the
    // nearest allowed one is Length() - H() + 0.01, just past that limit, so no target to the
    // right remains.
    const float x = Length() - 2.0f * H() + 0.01f;
    PutAt(h, x);
    // The scripted value has to be queued before SetInitialState, which uses it to choose the
    // facing.
    engine::Random::ScriptNext({0.9});  // faces right...
    h->SetInitialState(HumanState::Walk);
    EXPECT_EQ(h->Direction(), -1);  // ...and turns at once: too little room ahead
    EXPECT_TRUE(h->Object().GetComponent<engine::SpriteRenderer>()->FlipX());
    EXPECT_GE(h->TargetX(), H());
    EXPECT_LE(h->TargetX(), x - H());

    // Walking on, it turns at its target and picks one at least half a view ahead.
    for (int i = 0; i < 3000 && h->Direction() == -1; ++i) FixedSteps(1);
    ASSERT_EQ(h->Direction(), 1);
    // The position is read after the step that turned the walker, so the tolerance allows for a
    // little movement since the target was picked.
    EXPECT_GE(h->TargetX(), X(h) + H() - 0.1f);
    EXPECT_LE(h->TargetX(), Length() - H());
}

TEST_F(HumanControllerTest, APanickingPedestrianFarFromTheBirdIsHeldInPlaceFlipping) {
    auto* h = CrowdOf(Human::man3).at(0);
    const float x = Length() / 2.0f;
    PutAt(h, x);
    // Two hits are needed: the first makes him angry, the second starts the panic run.
    h->HandleHit();
    h->HandleHit();
    scene.birdSpawnRoot->SetLocalPosition({x - 0.9f * W(), 0.0f, 0.0f});
    Bird().SetBoost(false);
    const float step = data::RecordLoader::HumanRecord(Human::man3).panicSpeed * 0.02f;
    const auto* sprite = h->Object().GetComponent<engine::SpriteRenderer>();
    bool flipped = sprite->FlipX();
    for (int i = 0; i < 20; ++i) {
        FixedSteps(1);
        // Each step moves one step forward, turns, and moves two back.
        EXPECT_NEAR(X(h), x, 2.0f * step);
        // Compared with the previous step, so he has to turn on all twenty. The position check
        // alone would also pass for somebody standing still.
        EXPECT_NE(sprite->FlipX(), flipped);
        flipped = sprite->FlipX();
    }
}

TEST_F(HumanControllerTest, PedestriansInOneStateStartTheirAnimationsApart) {
    const auto men = CrowdOf(Human::man3);
    // Stops the test here if the level did not give two men, since both are indexed below.
    ASSERT_EQ(men.size(), 2u);
    const auto* a = men[0]->Object().GetComponent<engine::Animator>();
    const auto* b = men[1]->Object().GetComponent<engine::Animator>();
    EXPECT_EQ(a->CurrentState(), "Stand");
    EXPECT_EQ(b->CurrentState(), "Stand");
    // Both have been in the same state since the launch, so a difference in time can only come
    // from where each animation was started or how fast it runs.
    EXPECT_NE(a->NormalizedTime(), b->NormalizedTime());
}

}  // namespace
}  // namespace brimble::test
