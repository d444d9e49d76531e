// Start-up, the replay choice, the start sequence, the end screens, the bird swap, saving.
#include "GameFixture.h"
#include "data/ConfigProvider.h"

namespace brimble::test {
namespace {

using data::Bird;
using data::PlayerData;

// Runs the whole game through its controller and checks the results from outside: the current
// screen, the crowd, the bird, the analytics outbox and the preference store. Saved values have to
// be put in the store before Launch, because the first frame loads the player and picks the level.
// From there StartGame leads through the goal screen to play, and EndGame to a lose, win or rating
// screen. Shutdown destroys the engine, which saves the player, so one test can go through several
// launches on the same store.
class GameControllerTest : public GameFixture {
  protected:
    // Reads the file afresh on each call and returns the offset of the text, so two results can be
    // compared for order; npos means it was not written.
    std::size_t Find(const std::string& text) const { return Outbox("metrics.jsonl").find(text); }
};

TEST_F(GameControllerTest, TheScreensFindTheGameControllerAndWaitHiddenForTheStartUp) {
    Build();
    // The instance is already set once the scene has woken, before any frame.
    ASSERT_EQ(gameplay::GameController::Instance(), scene.gameController);
    for (GameScreen s : data::EnumValues<GameScreen>()) {
        ASSERT_NE(Screens().Screen(s), nullptr) << data::ToString(s);
        EXPECT_FALSE(Screens().Screen(s)->IsVisible());
    }
    EXPECT_EQ(Game().Bird(), nullptr);  // start-up has not run
    Frames(1);
    EXPECT_TRUE(Screens().Screen(GameScreen::Lobby)->IsVisible());
    EXPECT_NE(Game().Bird(), nullptr);
}

TEST_F(GameControllerTest, FirstStartReportsTheLanguageThenTheGameStartAndShowsTheDemo) {
    device.SetLanguage(engine::SystemLanguage::German);
    Launch();
    const std::size_t first =
        Find(R"("name":"first_start","params":{"user_locale":"German","game_locale":"English"})");
    const std::size_t start = Find(R"("name":"start_game","params":{"level":1})");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(start, std::string::npos);
    // Events are appended as they are reported, so the smaller offset is the earlier event.
    EXPECT_LT(first, start);

    EXPECT_EQ(Engine().TargetFrameRate(), 60);
    EXPECT_TRUE(Engine().ScreenNeverSleeps());
    EXPECT_EQ(audio.CountOf("menu_theme"), 1) << "the lobby's theme, started once";
    EXPECT_EQ(audio.CountOf("main_theme"), 0);
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Lobby);
    EXPECT_TRUE(Screens().Screen(GameScreen::Lobby)->IsVisible());
    EXPECT_EQ(Game().GameMode(), GameMode::Demo);
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(int(Crowd().size()), Game().CurrentLevel().Population());
    for (auto* h : Crowd()) EXPECT_FALSE(h->GetTransform().Find("Pointer")->Object().ActiveSelf());
    EXPECT_FALSE(Bird().CanShoot());
    EXPECT_FLOAT_EQ(scene.birdSpawnRoot->LocalPosition().x, W() / 2.0f);
    EXPECT_EQ(Bird().Direction(), 1);

    // The demo bird flies on, disabled.
    Seconds(1.0);
    EXPECT_GT(scene.birdSpawnRoot->LocalPosition().x, W() / 2.0f + 2.0f);
    // The demo bird ignores the order to shoot, so no projectile appears.
    Bird().Shoot();
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(GameControllerTest, APlayerPastTheLastLevelReplaysARandomEarlierOneEveryStart) {
    // Level 50 is the last, so 51 means the player has finished them all. The saved replay level
    // of 50 lies outside the range expected below, so it must be replaced by a new draw.
    store.SetInt("LevelNumber", 51);
    store.SetInt("ReplayLevelNumber", 50);
    // Several seeds, so that one lucky draw cannot pass the range check.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::Seed(seed);
        Launch();
        const auto replay = PlayerData::ReplayLevelNumber();
        ASSERT_TRUE(replay.has_value());
        EXPECT_GE(*replay, 1);
        EXPECT_LE(*replay, 49);
        Shutdown();
    }
    // The outbox lasts through all four launches, so none of them reported a start.
    EXPECT_EQ(Find(R"("name":"start_game")"), std::string::npos);
    EXPECT_EQ(Find(R"("name":"first_start")"), std::string::npos);
}

TEST_F(GameControllerTest, APlayerAtTheLastLevelPlaysItWithoutReplay) {
    store.SetInt("LevelNumber", 50);
    store.SetInt("ReplayLevelNumber", 12);
    Launch();
    // The saved 12 is dropped at start-up because level 50 itself is still to be played.
    EXPECT_FALSE(PlayerData::ReplayLevelNumber().has_value());
    EXPECT_NE(Find(R"("name":"start_game","params":{"level":50})"), std::string::npos);
}

TEST_F(GameControllerTest, StartGameShowsTheGoalAndTheNewCrowdAtOnceThenPlaysTwoSecondsLater) {
    Launch();
    const auto demo = Crowd();
    // A count set by hand, so the check for the record's count below shows that starting play
    // refills the stock.
    Bird().SetBombCount(3);
    Game().StartGame(GameMode::Count);
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Goal);
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_EQ(Crowd().size(), demo.size() * 2);  // the old crowd goes at the end of the frame
    Frames(1);
    EXPECT_EQ(Crowd().size(), demo.size());
    // The old people are gone by now, so their pointers are compared but must not be followed.
    for (auto* h : demo)
        for (auto* now : Crowd()) EXPECT_NE(h, now);

    // With the frame above this makes 115 frames, just short of the 120 in two seconds; the next 9
    // frames cross that line.
    Seconds(1.9);
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Goal);
    Seconds(0.15);
    EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Game);
    EXPECT_FALSE(Game().IsPaused());
    EXPECT_EQ(Game().HitCount(), 0);
    EXPECT_EQ(Game().Reward(), 0);
    EXPECT_EQ(Bird().BombCount(), Bird().birdData.bombCount);
    EXPECT_TRUE(Bird().CanShoot());
}

TEST_F(GameControllerTest, TheLevelClockCountsFromStartGameThroughTheLoseScreen) {
    Launch();
    // Three seconds in the lobby, which must not count towards the level.
    Seconds(3.0);
    Game().StartGame(GameMode::Count);
    EXPECT_EQ(Game().LevelTime(), 0.0f);
    Seconds(2.5);
    Game().EndGame(FailReason::OutOfAmmo);
    Seconds(4.0);
    Game().ContinueGame();
    Seconds(0.5);
    // 2.5 s from StartGame, goal screen included, 4 s on the lose screen and 0.5 s after
    // continuing make 7 s.
    EXPECT_NEAR(Game().LevelTime(), 7.0f, 0.05f);
}

TEST_F(GameControllerTest, WinningCertainLevelsAsksForARatingFirst) {
    // One win: the saved level, the saved answer to the rating request, whether the level is a
    // replay, and the screen that must follow. Postponed and rejected requests are made again,
    // while a given rating or a replay goes straight to the win screen.
    struct Case {
        int won;
        data::RateUsResult rating;
        bool replay;
        GameScreen shown;
    };
    const Case cases[] = {
        {5, data::RateUsResult::NotOffered, false, GameScreen::Rate},
        {15, data::RateUsResult::Postponed, false, GameScreen::Rate},
        {45, data::RateUsResult::Rejected, false, GameScreen::Rate},
        {1, data::RateUsResult::NotOffered, false, GameScreen::Win},
        {10, data::RateUsResult::NotOffered, false, GameScreen::Win},
        {50, data::RateUsResult::NotOffered, false, GameScreen::Win},
        {5, data::RateUsResult::Rated, false, GameScreen::Win},
        {15, data::RateUsResult::NotOffered, true, GameScreen::Win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        store.SetInt("LevelNumber", c.won);
        store.SetInt("RateUsResult", int(c.rating));
        Launch();
        // Set after Launch, because start-up drops a saved replay level for a player who is not
        // past the last level.
        if (c.replay) PlayerData::SetReplayLevelNumber(3);
        StartLevel();
        Game().EndGame(FailReason::None);
        // The end screen comes one second after the win: 54 frames are too few, 63 are enough.
        Seconds(0.9);
        EXPECT_EQ(Screens().CurrentScreen(), GameScreen::Game);
        Seconds(0.15);
        EXPECT_EQ(Screens().CurrentScreen(), c.shown);
        Shutdown();
    }
}

TEST_F(GameControllerTest, AnotherBirdTakesOverInFlightWhereTheOldOneWas) {
    Launch();
    Seconds(2.0);
    // Turned to the left, so the direction kept by the new bird cannot be mistaken for the
    // starting one, which is right.
    Bird().TurnAround();
    Seconds(0.5);
    const engine::Vec3 at = scene.birdSpawnRoot->LocalPosition();
    actors::BirdController* old = &Bird();
    PlayerData::SetSelectedBird(Bird::Crow);
    Game().SpawnBird();
    EXPECT_NE(&Bird(), old);
    EXPECT_EQ(scene.birdSpawnRoot->LocalPosition(), at);
    EXPECT_EQ(Bird().Direction(), -1);
    EXPECT_EQ(Bird().BombCount(), 0);
    EXPECT_EQ(Bird().birdData.speed, data::RecordLoader::BirdRecord(Bird::Crow).speed);
    std::vector<actors::BirdController*> birds;
    // No frame has run since the swap, yet the search finds a single bird: the old one does not
    // linger as an old crowd does.
    Engine().FindComponents(birds, true);
    EXPECT_EQ(birds.size(), 1u);
    Frames(1);
    EXPECT_LT(scene.birdSpawnRoot->LocalPosition().x, at.x);  // still flying left
}

TEST_F(GameControllerTest, AnUnrecordedBalanceGetsTheFreeCoinsWhenTheSettingsArrive) {
    Launch();
    // -1 stands for a balance that was never recorded, and it remains until the settings arrive.
    EXPECT_EQ(PlayerData::Coins(), -1);
    Seconds(1.0);
    EXPECT_EQ(PlayerData::Coins(), data::ConfigProvider::InitialFreeCoins());
    Shutdown();

    // 0 is a recorded balance, so a player who has spent everything gets no free coins.
    store.SetInt("Coins", 0);
    Launch();
    Seconds(1.0);
    EXPECT_EQ(PlayerData::Coins(), 0);
}

TEST_F(GameControllerTest, ThePlayerIsSavedOnPauseAndWhenTheGameCloses) {
    Launch();
    PlayerData::SetCoins(321);
    // Resuming does not save. The default of -5 differs from both balances, so a missing key
    // cannot pass for a saved one.
    Engine().SetApplicationPaused(false);
    EXPECT_NE(store.GetInt("Coins", -5), 321);
    Engine().SetApplicationPaused(true);
    EXPECT_EQ(store.GetInt("Coins", -5), 321);
    PlayerData::SetCoins(654);
    Shutdown();
    EXPECT_EQ(store.GetInt("Coins", -5), 654);
}

TEST_F(GameControllerTest, AGameClosedBeforeItsFirstFrameLeavesTheSaveAlone) {
    store.SetInt("Coins", 777);
    store.SetInt("LevelNumber", 9);
    Build();
    // Start-up has not run, so the player is not loaded yet. Saving now, on the pause or on
    // closing, would overwrite the stored progress with values that were never read.
    Engine().SetApplicationPaused(true);
    Shutdown();
    EXPECT_EQ(store.GetInt("Coins", -5), 777);
    EXPECT_EQ(store.GetInt("LevelNumber", -5), 9);
}

TEST_F(GameControllerTest, ALevelWithoutARecordFallsBackToLevelOne) {
    store.SetInt("LevelNumber", 7);
    // Removed from the fixture's private copy before Launch, so start-up meets the gap and other
    // tests keep their level 7.
    std::filesystem::remove(ContentDir() / "Config/Levels/Level7.json");
    Launch();
    EXPECT_EQ(log.Count("Level 7 has no record"), 1);
    // Read through the same content folder as the game, so the expected goal and population follow
    // whatever level 1 holds.
    const auto level1 = data::ConfigProvider::LoadLevel(1);
    ASSERT_TRUE(level1.has_value());
    EXPECT_EQ(Game().CurrentLevel().goalCount, level1->goalCount);
    EXPECT_EQ(int(Crowd().size()), level1->Population());
}

}  // namespace
}  // namespace brimble::test
