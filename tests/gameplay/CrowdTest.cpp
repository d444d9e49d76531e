// Building the crowd: even positions in random order, states by row, pointers, layering.
#include <algorithm>
#include <array>
#include <numeric>

#include "GameFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Extensions.h"

namespace brimble::test {
namespace {

using data::Human;

// Writes small level records, starts the game on them and checks the people that come out: place,
// kind, state, depth order and pointer. The record has to be on disk before Launch or StartGame,
// since both build a crowd from it. StartGame places the new crowd while the demo crowd still
// exists, so a test either separates the two by identity, as Start does, or runs a frame to let
// the old one go. The shuffle behind the random order is also tested alone, with scripted draws.
class CrowdTest : public GameFixture {
  protected:
    /// Starts a level with `level` as its record and returns its crowd as placed (the demo
    /// crowd is still there until the end of the frame).
    std::vector<actors::HumanController*> Start(const std::string& level) {
        WriteLevel(1, level);
        Launch();
        const auto demo = Crowd();
        Game().StartGame(GameMode::Count);
        std::vector<actors::HumanController*> placed;
        // Keeps the people who were not there before StartGame. Their order in the crowd is
        // preserved, which the tests rely on to match people with table rows.
        for (auto* h : Crowd())
            if (std::find(demo.begin(), demo.end(), h) == demo.end()) placed.push_back(h);
        return placed;
    }
    // The pointer child exists on each human either way; whether it is active decides if it shows.
    static bool HasPointer(const actors::HumanController* h) {
        return h->GetTransform().Find("Pointer")->Object().ActiveSelf();
    }
};

TEST_F(CrowdTest, PositionsAreEvenlySpacedShuffledAndStatesFollowTheRows) {
    const auto people = Start(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3,
        "people": [{"type": "man1", "standing": 2, "walking": 1}, {"type": "policeman", "running": 1}]})");
    const float length = data::RecordLoader::Street().length;
    std::vector<float> xs;
    std::vector<std::pair<Human, HumanState>> kinds;
    for (auto* h : people) {
        xs.push_back(h->GetTransform().LocalPosition().x);
        kinds.emplace_back(h->Type(), h->State());
    }
    // Stops here on a wrong count, because the loop below indexes four positions.
    ASSERT_EQ(xs.size(), 4u);
    const std::vector<std::pair<Human, HumanState>> expectedKinds = {
        {Human::man1, HumanState::Stand},
        {Human::man1, HumanState::Stand},
        {Human::man1, HumanState::Walk},
        {Human::policeman, HumanState::Run}};
    EXPECT_EQ(kinds, expectedKinds);

    std::vector<float> sorted = xs;
    std::sort(sorted.begin(), sorted.end());
    // The span between the turning lines is divided by the number of people, not by the gaps
    // between them. With four people they stand at 0, 1/4, 2/4 and 3/4 of it, so the last one is a
    // quarter short of the right line.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(sorted[std::size_t(i)], W() / 2.0f + (length - W()) / 4.0f * float(i), 1e-4f);
    EXPECT_NE(xs, sorted);  // handed out in random order (fixed seed)
}

TEST_F(CrowdTest, DepthsStayInTheBandAndTheLowestIsDrawnInFront) {
    const auto people = Start(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3,
        "people": [{"type": "man1", "standing": 6}, {"type": "woman2", "walking": 5},
                   {"type": "swat", "running": 3}]})");
    // 6 standing, 5 walking and 3 running.
    ASSERT_EQ(people.size(), 14u);
    const data::LocationData& street = data::RecordLoader::Street();
    std::vector<std::pair<float, int>> byDepth;
    for (auto* h : people) {
        const float y = h->GetTransform().LocalPosition().y;
        EXPECT_GE(y, street.spawnYBase - street.spawnYOffset);
        EXPECT_LE(y, street.spawnYBase + street.spawnYOffset);
        byDepth.emplace_back(y, h->Object().GetComponent<engine::SpriteRenderer>()->SortingOrder());
    }
    // Highest y first, so the index equals the expected sorting order: the furthest back gets 0
    // and the lowest of the 14 gets 13, drawn over the rest.
    std::sort(byDepth.begin(), byDepth.end(), [](auto a, auto b) { return a.first > b.first; });
    for (std::size_t i = 0; i < byDepth.size(); ++i) EXPECT_EQ(byDepth[i].second, int(i));
}

TEST_F(CrowdTest, OnePedestrianStandsAtTheLeftTurningLineAndAnEmptyTableClearsTheStreet) {
    const auto people = Start(R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3,
        "people": [{"type": "woman4", "walking": 1}]})");
    ASSERT_EQ(people.size(), 1u);
    // With one person the spacing formula leaves just its first term, W() / 2. No frame has run
    // since the placing, so the walker has not moved off it.
    EXPECT_FLOAT_EQ(people[0]->GetTransform().LocalPosition().x, W() / 2.0f);

    WriteLevel(1, R"({"goal": "hitCount", "goalType": "man1", "goalCount": 3, "people": [
        {"type": "man1", "standing": 0}]})");
    // The game is not launched again: StartGame itself picks up the rewritten record.
    Game().StartGame(GameMode::Count);
    // The woman from the first level stays in the crowd until this frame ends.
    Frames(1);
    EXPECT_TRUE(Crowd().empty());
}

TEST_F(CrowdTest, PointersMarkTheGoalKindOrEveryHumanButNeverInTheDemo) {
    // This text closes the record's outer brace, so each use below supplies just the opening part
    // with the goal.
    const std::string people = R"("people": [{"type": "woman2", "standing": 2},
        {"type": "man1", "standing": 2}, {"type": "policewoman", "standing": 1},
        {"type": "swat", "standing": 1}]})";
    // The whole crowd of six is there, and exactly `marked` of them carry a pointer.
    auto expectPointers = [this](bool (*marked)(const actors::HumanController*), int count) {
        const auto crowd = Crowd();
        ASSERT_EQ(crowd.size(), 6u);
        int pointers = 0;
        for (auto* h : crowd) {
            EXPECT_EQ(HasPointer(h), marked(h)) << data::ToString(h->Type());
            pointers += HasPointer(h) ? 1 : 0;
        }
        EXPECT_EQ(pointers, count);
    };
    WriteLevel(1, R"({"goal": "hitCount", "goalType": "woman2", "goalCount": 3, )" + people);
    Launch();
    // The goal already names woman2, yet the demo shows no pointers.
    expectPointers([](const actors::HumanController*) { return false; }, 0);

    Game().StartGame(GameMode::Count);
    // Without this frame the demo's six would still be counted and the crowd would be twelve.
    Frames(1);
    expectPointers([](const actors::HumanController* h) { return h->Type() == Human::woman2; }, 2);

    WriteLevel(1, R"({"goal": "zombieCount", "goalCount": 3, )" + people);
    Game().StartGame(GameMode::Count);
    Frames(1);
    // This goal names no type, so the tag decides; four of the six people carry it.
    expectPointers([](const actors::HumanController* h) { return h->Object().CompareTag("Human"); },
                   4);
}

TEST(ExtensionsTest, ShuffleSwapsFromTheEndWithTheDrawnIndex) {
    std::array<char, 0> none{};
    gameplay::Extensions::Shuffle(std::span<char>(none));
    std::vector<char> one{'a'};
    engine::Random::Seed(1);
    gameplay::Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<char>{'a'});
    // Neither an empty range nor a single element uses a random number.
    EXPECT_EQ(engine::Random::DrawCount(), 0u);

    // m = 3 draws 0: swap the last with the first; m = 2 draws 1: the middle stays.
    std::vector<char> three{'a', 'b', 'c'};
    // Three elements take two draws, so both scripted values are used up here and the larger
    // shuffle below does not see them.
    engine::Random::ScriptNext({0, 1});
    gameplay::Extensions::Shuffle(three);
    EXPECT_EQ(three, (std::vector<char>{'c', 'b', 'a'}));

    std::vector<int> many(50);
    std::iota(many.begin(), many.end(), 0);
    gameplay::Extensions::Shuffle(many);
    // Sorting the result must give back 0 to 49, which shows that nothing was lost or doubled.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(many, sorted);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[std::size_t(i)], i);
    // The script is shared by the whole process, so it must not reach later tests.
    engine::Random::ClearScript();
}

}  // namespace
}  // namespace brimble::test
