// What tells a new player what is going on: the level's number and surprises, the stars of a
// win, the rate prompt's stars.
#include "ScreenFixture.h"
#include "actors/BirdController.h"
#include "actors/HumanController.h"
#include "actors/LandingMarker.h"
#include "data/PlayerData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "scene/ControlNames.h"
#include "ui/screens/DropCoach.h"
#include "ui/screens/GoalHints.h"
#include "ui/screens/WinStars.h"

namespace brimble::test {
namespace {

using data::PlayerData;

// The stars are read twice over: the number the component says it shows and the colours of the
// images, so a right count drawn wrongly is still caught.
class CuesTest : public ScreenFixture {
  protected:
    ui::WinStars& Stars() { return *Object("WinPanel").GetComponent<ui::WinStars>(); }
    engine::Color StarColour(int i) {
        return Object(scene::controls::WinStar(i)).GetComponent<engine::Image>()->GetColor();
    }
    // A star counts as bright at full alpha exactly; a dim one stays in place with a lower alpha.
    int BrightStars() {
        int bright = 0;
        for (int i = 0; i < ui::WinStars::MaxStars; ++i) bright += StarColour(i).a == 1.0f;
        return bright;
    }
};

TEST_F(CuesTest, TheGoalCardNamesTheLevelAndEachSurpriseItHolds) {
    // The swat row has a count of 0, which must bring neither its hint nor its figure.
    constexpr const char* kPlain = R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3,
        "people": [{"type": "man1", "standing": 2}, {"type": "swat", "standing": 0}]})";
    // One walking policewoman is enough: either kind of police, in whatever pose, brings the
    // warning.
    constexpr const char* kPolice = R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3,
        "people": [{"type": "man1", "standing": 2}, {"type": "policewoman", "walking": 1}]})";
    // The three hints come from different parts of the level: the zombie goal, the police and the
    // swat. They are joined by line breaks in a fixed order that is not the order of the rows
    // here, where the swat stands before the policeman.
    constexpr const char* kEverything = R"({"goal": "zombieCount", "goalCount": 2, "people": [
        {"type": "man1", "standing": 2}, {"type": "swat", "running": 1},
        {"type": "policeman", "standing": 1}]})";
    const struct {
        int number;
        const char* level;
        std::string hints;  // empty: the line is hidden
        bool police, swat;  // their figures on the card
    } cases[] = {
        {1, kPlain, "", false, false},  // a row of no one shows no one
        {7, kPolice, "Police cost you a dropping", true, false},
        {12, kEverything,
         "Hit the same person three times\nPolice cost you a dropping\nDon't hit the SWAT!", true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // The number and its level are written before Launch, and Shutdown ends the case, so the
        // next one starts a fresh game from its own data.
        store.SetInt(PlayerData::LevelNumberKey, c.number);
        WriteLevel(c.number, c.level);
        Launch();
        EXPECT_EQ(Text(scene::controls::LobbyLevelText), "Level " + std::to_string(c.number));
        ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
        EXPECT_EQ(Text(scene::controls::GoalLevelText), "Level " + std::to_string(c.number));
        // With no hints the line is hidden, and what text it holds then is left open.
        EXPECT_EQ(Shown(scene::controls::GoalHintText), !c.hints.empty());
        if (!c.hints.empty()) {
            EXPECT_EQ(Text(scene::controls::GoalHintText), c.hints);
        }
        EXPECT_EQ(Shown(scene::controls::GoalPoliceFigure), c.police);
        EXPECT_EQ(Shown(scene::controls::GoalSwatFigure), c.swat);
        Shutdown();
    }
}

// Level 1 teaches its drop while it plays: with a marked man where a drop would land, the
// shadow pulses and "Drop now!" shows; after the first hit it says nothing more.
TEST_F(CuesTest, TheFirstLevelTeachesTheDropUntilTheFirstHit) {
    // Two hits are needed, so the first does not end the level, and a second man is left to show
    // that the coaching has stopped.
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 2,
        "people": [{"type": "man1", "standing": 2}]})");
    Launch();
    ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
    // The goal card gives way to the game after about two seconds; the extra tenth gets past that.
    Seconds(2.1);
    ASSERT_TRUE(Visible(GameScreen::Game));
    auto& coach = *Object("GameScreen").GetComponent<ui::DropCoach>();
    auto& marker = *Object("LandingMarker").GetComponent<actors::LandingMarker>();
    // Brings the bird to where a drop would land on the chosen man. The wait comes first because
    // the bird flies on during it, and a position read earlier would be stale. The root is then
    // shifted by the miss: with the man at 4 and the landing point at 1.5, it moves by 2.5. The
    // last frame lets the coach and the marker see it.
    const auto overMan = [this](int i) {
        Seconds(1.0);  // reloaded
        const float manX =
            CrowdOf(data::Human::man1).at(std::size_t(i))->GetTransform().Position().x;
        const float landing = Bird().LandingPoint(Bird().locationData.spawnYBase).x;
        engine::Vec3 root = scene.birdSpawnRoot->LocalPosition();
        scene.birdSpawnRoot->SetLocalPosition({root.x + manX - landing, root.y, root.z});
        Frames(1);
    };
    overMan(0);
    EXPECT_TRUE(coach.Coaching());
    EXPECT_TRUE(Shown(scene::controls::GameDropNowText));
    EXPECT_TRUE(marker.Pulsing());
    // Coaching must not stop the flight, so the bird has to have moved ten frames later.
    const float birdX = scene.birdSpawnRoot->Position().x;
    Frames(10);
    EXPECT_NE(scene.birdSpawnRoot->Position().x, birdX) << "the level goes on";

    DropOn(*CrowdOf(data::Human::man1).at(0));
    ASSERT_EQ(Game().HitCount(), 1);
    // The bird is lined up just as before, so the silence comes from the hit and not from the lack
    // of a target.
    overMan(1);
    EXPECT_FALSE(coach.Coaching()) << "learnt: the other man gets no coaching";
    EXPECT_FALSE(Shown(scene::controls::GameDropNowText));
    EXPECT_FALSE(marker.Pulsing());
}

// On a zombie level pips over the head count the hits to a zombie; police, who never turn,
// and levels that count hits show none.
TEST_F(CuesTest, PipsOverTheHeadCountTheHitsToAZombie) {
    // A switched-off sprite reads as an empty string whatever picture it still holds, so "" in the
    // table means that no pips are seen.
    const auto pips = [](actors::HumanController* h) -> std::string {
        const auto* sprite =
            h->GetTransform().Find("HitPips")->Object().GetComponent<engine::SpriteRenderer>();
        return sprite->Enabled() ? sprite->Picture() : std::string();
    };
    // The first hit shows one pip and the second two. The third turns the man into a zombie, and
    // the pips go.
    const struct {
        const char* goal;
        data::Human kind;
        std::vector<std::string> after;  // the pips after each hit
    } cases[] = {
        {"zombieCount", data::Human::man1, {"hit_pips_1", "hit_pips_2", ""}},
        {"zombieCount", data::Human::policeman, {"", "", ""}},
        {"hitCount", data::Human::man1, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.goal) + " " + std::string(data::ToString(c.kind)));
        // The goal's name is spliced between two raw strings. A goal of 5 is out of reach of the
        // three hits, so the level cannot be won halfway through a case.
        WriteLevel(1, std::string(R"({"goal": ")") + c.goal + R"(", "goalType": "man1",
            "goalCount": 5, "people": [{"type": "man1", "standing": 1},
            {"type": "policeman", "standing": 1}]})");
        Launch();
        ASSERT_TRUE(Press(scene::controls::LobbyStartButton));
        Seconds(2.1);
        actors::HumanController* h = CrowdOf(c.kind).at(0);
        EXPECT_EQ(pips(h), "");
        for (const std::string& expected : c.after) {
            // The hit is handed to the game and then to the person directly, with no drop flown,
            // so aim and reload play no part.
            Game().HandleHit(*h);
            h->HandleHit();
            EXPECT_EQ(pips(h), expected);
        }
        Shutdown();
    }
}

TEST_F(CuesTest, StarsFollowTheDropsLeftOfTheLoad) {
    // Half the load or more earns three stars: 7 of 14 does and 6 does not. The next limit is near
    // a quarter: 4 of 14 earns two stars, 3 earns one. A win is worth at least one star, even with
    // a count below zero, and an empty load gives three instead of a division by zero.
    const struct {
        int left;
        int carried;
        int stars;
    } cases[] = {{14, 14, 3}, {7, 14, 3},  {6, 14, 2}, {4, 14, 2}, {3, 14, 1},
                 {0, 14, 1},  {-2, 14, 1}, {1, 2, 3},  {0, 2, 1},  {5, 0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::WinStars::Earned(c.left, c.carried), c.stars) << c.left << "/" << c.carried;
}

TEST_F(CuesTest, TheWinScreenShowsTheStarsOfTheLevelJustWonEvenBackFromTheShop) {
    Launch();
    StartLevel();
    // The division is on whole numbers and rounds down, so a load that is not a multiple of four
    // leaves slightly less than a quarter.
    Bird().SetBombCount(Bird().birdData.bombCount / 4);  // a quarter left: two stars
    Game().EndGame(FailReason::None);
    // The win screen comes a moment after the level ends, so time has to pass before it can be
    // checked.
    Seconds(1.0);
    Frames(1);
    ASSERT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(Stars().Shown(), 2);
    EXPECT_EQ(BrightStars(), 2);
    EXPECT_LT(StarColour(2).a, 1.0f) << "the third star is drawn dim";

    // A bird picked in the shop carries nothing yet: the stars stay those of the level.
    ASSERT_TRUE(Press(scene::controls::WinShopButton));
    // With 0 left, stars worked out anew would come to one. Still seeing two after the shop proves
    // that the result was kept from the moment of the win.
    Bird().SetBombCount(0);
    ASSERT_TRUE(Press(scene::controls::ShopCloseButton));
    ASSERT_TRUE(Visible(GameScreen::Win));
    EXPECT_EQ(Stars().Shown(), 2);

    // A new win must replace the kept result; otherwise the two stars would stay.
    WinLevel();  // the next level, won with everything left
    EXPECT_EQ(Stars().Shown(), 3);
    EXPECT_EQ(BrightStars(), 3);
}

TEST_F(CuesTest, AnyStarOfTheRatePromptRates) {
    // Winning level 5 is what brings up the rate prompt here, and the number must be stored before
    // Launch.
    store.SetInt(PlayerData::LevelNumberKey, 5);
    Launch();
    WinLevel();
    ASSERT_TRUE(Visible(GameScreen::Rate));
    // Stars count from 0, so this is the second one. How many stars are pressed makes no
    // difference to the result: it is recorded as rated, and one page is opened.
    ASSERT_TRUE(Press(scene::controls::RateStar(1)));
    EXPECT_EQ(PlayerData::RateUsResult(), data::RateUsResult::Rated);
    EXPECT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_NE(Outbox("metrics.jsonl").find(R"("result":"rate")"), std::string::npos);
    EXPECT_TRUE(Visible(GameScreen::Win));
    // One answer switches off the button and the stars that were not pressed too, so the prompt
    // cannot be answered twice. RateButton is wrapped in std::string because the list needs a
    // single element type.
    for (const std::string& name :
         {std::string(scene::controls::RateButton), scene::controls::RateStar(0),
          scene::controls::RateStar(1), scene::controls::RateStar(4)})
        EXPECT_FALSE(ButtonNamed(name).Interactable()) << name;
}

TEST_F(CuesTest, OnlyThePenaltyIsRingedToReadOnAnyWall) {
    Launch();
    scene.fxManager->ShowPenaltyFx({3.0f, 1.0f, 0.0f});
    scene.fxManager->ShowComboFx({3.0f, 1.0f, 0.0f}, 0);
    std::vector<engine::WorldText*> texts;
    Engine().FindComponents(texts);
    // The count is asserted first: the loop would pass without a word if a text were missing.
    ASSERT_EQ(texts.size(), 2u);
    for (const engine::WorldText* text : texts) {
        SCOPED_TRACE(text->Text());
        // The texts are told apart by their words, so the order in which they are found does not
        // matter.
        if (text->Text() == "Penalty")
            EXPECT_EQ(text->Rim(), ui::FxManager::PenaltyRim);
        else
            EXPECT_FALSE(text->Rim().has_value());
    }
}

}  // namespace
}  // namespace brimble::test
