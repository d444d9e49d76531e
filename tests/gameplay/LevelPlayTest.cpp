// Whole levels played through the bird and real projectiles, from the lobby to the end screen.
#include "GameFixture.h"

namespace brimble::test {
namespace {

using data::Human;

class LevelPlayTest : public GameFixture {
  protected:
    /// Runs the second between the end of a level and its end screen.
    void AwaitEndScreen(GameScreen expected) {
        // The end screen must not be up yet, which proves that the delay exists; one second later
        // it has to be there.
        EXPECT_NE(Screens().CurrentScreen(), expected);
        Seconds(1.0);
        EXPECT_EQ(Screens().CurrentScreen(), expected);
    }
};

TEST_F(LevelPlayTest, HitCountLevelIsWonWhenTheGoalKindHasBeenHitOften) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3, "people": [
        {"type": "man1", "standing": 2}, {"type": "woman1", "standing": 2}]})");
    Launch();
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Lobby);
    StartLevel();
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Game);
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount);

    // Only man1 counts towards the goal. The women are there as a second kind that does not.
    auto men = CrowdOf(Human::man1);
    ASSERT_EQ(men.size(), 2u);
    DropOn(*men[0]);  // standing: 5
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(men[0]->State(), HumanState::Angry);
    DropOn(*men[0]);  // angry: 25, combo 5
    DropOn(*men[1]);  // standing: 5, super combo 10
    EXPECT_EQ(Game().HitCount(), 3);
    // The three hits bring 5, then 25 + 5, then 5 + 10, which makes 50 in all.
    EXPECT_EQ(Game().Reward(), 5 + 25 + 5 + 5 + 10);
    // The goal is met by the third hit, so play stops and the bird is disarmed at once, while the
    // win screen is still a second away.
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_FALSE(Bird().CanShoot());
    AwaitEndScreen(GameScreen::Win);
    EXPECT_EQ(Game().FailReason(), FailReason::None);
    // A win must also be reported, with the number of the level that was played.
    EXPECT_NE(Outbox("metrics.jsonl").find(R"("name":"level_completed","params":{"level":1)"),
              std::string::npos);
}

TEST_F(LevelPlayTest, ZombieLevelIsWonByTheThirdHitOnOnePedestrian) {
    WriteLevel(1, R"({"goal": "zombieCount", "goalCount": 1, "people": [
        {"type": "man2", "standing": 1}, {"type": "policeman", "standing": 1}]})");
    Launch();
    StartLevel();
    auto* man = CrowdOf(Human::man2).at(0);
    const int coins = man->CoinsPerHit();
    DropOn(*man);
    DropOn(*man);
    EXPECT_EQ(man->State(), HumanState::PanicRun);
    // Ordinary hits do not count in this kind of level; only turning somebody into a zombie does.
    EXPECT_EQ(Game().HitCount(), 0);
    DropOn(*man);  // running away: the drop leads it
    EXPECT_EQ(man->State(), HumanState::Zombie);
    EXPECT_EQ(Game().HitCount(), 1);
    // The combo adds 5 for the second hit and 10 for the third, as in the hit count level. The
    // remaining 30 comes on top of the coins paid for each of the three hits.
    EXPECT_EQ(Game().Reward(), 3 * coins + 30 + 5 + 10);
    AwaitEndScreen(GameScreen::Win);
}

TEST_F(LevelPlayTest, HittingSwatLosesAtOnceAndAContinueKeepsTheLevelAsItWas) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3, "people": [
        {"type": "man1", "standing": 2}, {"type": "swat", "standing": 1}]})");
    Launch();
    StartLevel();
    auto* man = CrowdOf(Human::man1).at(0);
    auto* swat = CrowdOf(Human::swat).at(0);
    DropOn(*man);
    DropOn(*swat);
    EXPECT_EQ(Game().FailReason(), FailReason::HitSwat);
    EXPECT_EQ(swat->State(), HumanState::Stand);  // SWAT never change
    AwaitEndScreen(GameScreen::Lose);
    EXPECT_NE(Outbox("metrics.jsonl").find(R"("name":"level_failed","params":{"level":1)"),
              std::string::npos);

    // Taken after the loss, so the checks below compare with what the player had when the level
    // stopped.
    const int left = Bird().BombCount();
    const int reward = Game().Reward();
    Game().ContinueGame();
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Game);
    EXPECT_EQ(Game().FailReason(), FailReason::None);
    EXPECT_EQ(Bird().BombCount(), left);  // kept after a SWAT hit
    EXPECT_EQ(Game().HitCount(), 1);
    // The same man is hit again to show that play really goes on: the count moves from 1 to 2 and
    // the reward grows.
    DropOn(*man);
    EXPECT_EQ(Game().HitCount(), 2);
    EXPECT_GT(Game().Reward(), reward);
}

TEST_F(LevelPlayTest, RunningOutLosesOnTheLastLandingAndAContinueReloads) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3, "people": [
        {"type": "man1", "standing": 2}]})");
    Launch();
    StartLevel();
    // One for the hit and one for the miss, so the bird runs out with the goal still two hits
    // away.
    Bird().SetBombCount(2);
    DropOn(*CrowdOf(Human::man1).at(0));
    DropMiss();  // the last one: tested when it lands
    EXPECT_EQ(Bird().BombCount(), 0);
    // Having none left is not enough to lose while the last one is falling, since it might still
    // meet the goal. The loss is decided by the landing.
    EXPECT_EQ(Game().FailReason(), FailReason::OutOfAmmo);
    AwaitEndScreen(GameScreen::Lose);

    Game().ContinueGame();
    // Unlike after a SWAT hit with projectiles left, the bird is refilled here; without that the
    // continued level could not be played. The hit already scored is kept.
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_FALSE(Game().IsPaused());
    DropOn(*CrowdOf(Human::man1).at(1));
    EXPECT_EQ(Game().HitCount(), 2);
}

TEST_F(LevelPlayTest, SwatStruckByTheLastProjectileIsContinuedWithAFullBird) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3, "people": [
        {"type": "man1", "standing": 1}, {"type": "swat", "standing": 1}]})");
    Launch();
    StartLevel();
    // Both reasons to lose now come together on one landing. The SWAT hit is the reason given, yet
    // the continue has to refill the bird because nothing is left.
    Bird().SetBombCount(1);
    DropOn(*CrowdOf(Human::swat).at(0));
    EXPECT_EQ(Game().FailReason(), FailReason::HitSwat);
    Seconds(1.0);
    Game().ContinueGame();
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount);
}

TEST_F(LevelPlayTest, AProjectileLandingAfterTheEndIsNotScoredButStillSplashes) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 1, "people": [
        {"type": "man1", "standing": 1}, {"type": "woman1", "standing": 1}]})");
    Launch();
    StartLevel();
    auto* woman = CrowdOf(Human::woman1).at(0);
    DropOn(*CrowdOf(Human::man1).at(0));
    ASSERT_TRUE(Game().IsPaused());
    const int reward = Game().Reward();
    // A projectile still in the air when the level ended strikes now.
    Game().HandleHit(*woman);
    // The controller and the pedestrian are each told of a strike, so both calls are made by hand.
    // The woman reacts as usual, while the controller must ignore the hit because the level is
    // over.
    woman->HandleHit();
    EXPECT_EQ(woman->State(), HumanState::Angry);
    EXPECT_EQ(Game().Reward(), reward);
    // A late miss must not turn the finished win into a loss.
    Game().HandleMiss();
    EXPECT_EQ(Game().FailReason(), FailReason::None);
    AwaitEndScreen(GameScreen::Win);
    // Long enough for a second ending, had one been started, to have shown its screen.
    Seconds(2.0);
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Win);  // not ended a second time
}

// The game closing while a projectile falls: the interface and the game controller go first,
// and the landing still splashes and lets the pedestrian react, with nobody left to score it.
TEST_F(LevelPlayTest, AProjectileLandingAfterTheGameControllerWentIsNotScored) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": [
        {"type": "man1", "standing": 1}]})");
    // Each pass launches a game of its own, because the first one is left without its controller.
    for (const bool hit : {true, false}) {
        SCOPED_TRACE(hit ? "hit" : "miss");
        Launch();
        StartLevel();
        auto* man = CrowdOf(Human::man1).at(0);
        // The screens go too: they use the game controller every frame.
        const auto closeGame = [this] {
            Engine().DestroyImmediate(Screens().Object());
            Engine().DestroyImmediate(Game().Object());
        };
        if (hit)
            DropAt(0.0f, man, closeGame);
        else
            DropMiss(closeGame);
        // With the controller destroyed, Instance gives null, so code that runs during a landing
        // has to check it before scoring.
        EXPECT_EQ(gameplay::GameController::Instance(), nullptr);
        EXPECT_EQ(man->State(), hit ? HumanState::Angry : HumanState::Stand);
        // Projectiles stay for a second after striking, so by now the one dropped must be gone
        // even without a controller.
        Seconds(1.1);
        EXPECT_TRUE(Bombs().empty());
        // Ends this game completely so that the next pass can launch again.
        Shutdown();
    }
}

TEST_F(LevelPlayTest, ProjectilesReportOnceAndGoASecondAfterStriking) {
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 5, "people": [
        {"type": "man1", "standing": 1}]})");
    Launch();
    StartLevel();
    auto* man = CrowdOf(Human::man1).at(0);
    DropOn(*man);
    // The projectile still exists after its hit, which is what makes a second report possible and
    // worth checking for.
    ASSERT_EQ(Bombs().size(), 1u);
    // It fell on from the head, slowed by the drag, without a second report.
    Seconds(0.8);
    EXPECT_EQ(Game().HitCount(), 1);
    EXPECT_EQ(Game().ComboCount(), 1);
    EXPECT_EQ(Bombs().size(), 1u);
    // Together with the 0.8 s above this makes 1.1 s since the strike, just past the second that a
    // projectile is kept.
    Seconds(0.3);
    EXPECT_TRUE(Bombs().empty());
}

// Plays one level several times from the start and compares the traces, so that any source of
// chance other than the seed shows up as a difference.
class DeterminismTest : public GameFixture {
  protected:
    /// One level's trace: what was scored, how long it took, where everybody ended up.
    std::vector<float> Play() {
        Launch();
        StartLevel();
        // The index wraps, so the four drops also work with a crowd smaller than four: with three
        // people the last drop is on the first again.
        for (int i = 0; i < 4; ++i) DropOn(*Crowd().at(std::size_t(i) % Crowd().size()));
        Seconds(3.0);
        // Counts and states are turned into floats so that one vector holds everything and two
        // runs can be compared exactly, without a tolerance.
        std::vector<float> trace{float(Game().HitCount()), float(Game().Reward()),
                                 Game().LevelTime(), scene.birdSpawnRoot->LocalPosition().x};
        for (auto* h : Crowd()) {
            trace.push_back(h->GetTransform().LocalPosition().x);
            trace.push_back(h->GetTransform().LocalPosition().y);
            trace.push_back(float(h->State()));
        }
        return trace;
    }
    /// A fresh launch on a fresh device.
    void Restart(std::uint64_t seed) {
        Shutdown();
        // This is a copy of the values, so deleting keys from the store does not disturb the loop.
        // It is taken after the shutdown, so that anything saved on closing is cleared as well.
        const auto values = store.All();
        for (const auto& entry : values) store.DeleteKey(entry.first);
        // Seeded last, so that random numbers drawn while shutting down do not shift the next run.
        engine::Random::Seed(seed);
    }
};

TEST_F(DeterminismTest, ALevelPlaysTheSameForTheSameSeed) {
    // Walkers and runners are included because their movement depends on random choices; a crowd
    // that only stood would test little.
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "woman2", "goalCount": 9, "people": [
        {"type": "woman2", "standing": 2, "walking": 2, "running": 1},
        {"type": "man3", "walking": 3}, {"type": "policewoman", "running": 1}]})");
    const std::vector<float> first = Play();
    Restart(kSeed);
    // This holds only if the first run also began from kSeed and an empty store.
    EXPECT_EQ(Play(), first);
    Restart(kSeed + 1);
    // Another seed has to change the trace; otherwise the equality above would prove nothing about
    // chance in the level.
    EXPECT_NE(Play(), first);
}

}  // namespace
}  // namespace brimble::test
