#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/RecordParser.h"
#include "engine/core/ContentError.h"

using namespace brimble::data;
using brimble::engine::ContentError;
using nlohmann::json;

TEST(RecordParserTest, MissingFieldsTakeTheDefaults) {
    const json empty = json::object();
    const BirdData bird = RecordParser::ParseBirdData(empty, "b.json");
    EXPECT_EQ(bird.lives, 1);
    EXPECT_FLOAT_EQ(bird.speed, 3.0f);
    EXPECT_FLOAT_EQ(bird.boost, 2.0f);
    EXPECT_FLOAT_EQ(bird.bombCooldown, 2.0f);
    EXPECT_EQ(bird.bombCount, 10);
    EXPECT_EQ(bird.price, 1000);

    const LevelData level = RecordParser::ParseLevelData(empty, "l.json");
    EXPECT_FLOAT_EQ(level.time, 60.0f);
    EXPECT_EQ(level.goal, LevelGoal::hitCount);
    EXPECT_EQ(level.goalType, Human::man1);
    EXPECT_EQ(level.goalCount, 5);
    EXPECT_TRUE(level.people.empty());

    const HumanData human = RecordParser::ParseHumanData(empty, "h.json");
    EXPECT_EQ(human.type, Human::man1);
    EXPECT_EQ(human.gender, Gender::man);
    EXPECT_EQ(human.walkSpeed, 0.0f);
    EXPECT_EQ(human.coinsPerHit, 0);

    const LocationData street = RecordParser::ParseLocationData(empty, "s.json");
    EXPECT_FLOAT_EQ(street.length, 58.0f);
    EXPECT_FLOAT_EQ(street.spawnYBase, -2.0f);
    EXPECT_FLOAT_EQ(street.spawnYOffset, 0.4f);
}

TEST(RecordParserTest, ReadsALevelWithItsSpawnTableInOrder) {
    const json j = json::parse(R"({"goal": "zombieCount", "goalType": "woman2", "goalCount": 2,
        "_note": "authors' notes are ignored",
        "people": [{"type": "policeman", "running": 1}, {"type": "man1", "standing": 2, "walking": 1}]})");
    const LevelData level = RecordParser::ParseLevelData(j, "l.json");
    EXPECT_EQ(level.goal, LevelGoal::zombieCount);
    EXPECT_EQ(level.goalType, Human::woman2);
    ASSERT_EQ(level.people.size(), 2u);
    EXPECT_EQ(level.people[0].type, Human::policeman);
    EXPECT_EQ(level.people[0].running, 1);
    EXPECT_EQ(level.people[0].standing, 0);
    EXPECT_EQ(level.people[1].walking, 1);
    EXPECT_EQ(level.Population(), 4);
}

TEST(RecordParserTest, DefectsNameTheFileAndTheField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"goalCount": "five"})", "goalCount"},
        {R"({"goalCount": 2.5})", "goalCount"},
        {R"({"goalCount": 3000000000})", "goalCount"},
        {R"({"time": "long"})", "time"},
        {R"({"goal": "hitcount"})", "goal"},
        {R"({"goalType": 3})", "goalType"},
        {R"({"people": {"type": "man1"}})", "people"},
        {R"({"people": [{"type": "man1"}, {"type": "man9"}]})", "people[1].type"},
        {R"({"people": [{"type": "man1", "walking": true}]})", "people[0].walking"},
        {R"({"people": [3]})", "people[0]"},
        {R"({"goalcount": 3})", "goalcount"},
        // A level nobody can win, and counts that would place fewer pedestrians than zero.
        {R"({"goalCount": 0})", "goalCount"},
        {R"({"goalCount": -3})", "goalCount"},
        {R"({"people": [{"type": "man1", "standing": -1}]})", "people[0].standing"},
        {R"({"people": [{"type": "man1"}, {"type": "man2", "walking": -2}]})", "people[1].walking"},
        {R"({"people": [{"type": "man1", "standing": 2, "running": -2147483648}]})",
         "people[0].running"},
    };
    for (const auto& c : cases) {
        try {
            RecordParser::ParseLevelData(json::parse(c.text), "Config/Levels/Level3.json");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "Config/Levels/Level3.json");
            EXPECT_EQ(e.Field(), c.field) << c.text;
        }
    }
    EXPECT_THROW(RecordParser::ParseBirdData(json::array(), "b.json"), ContentError);
    EXPECT_THROW(RecordParser::ParseBombData(json::parse(R"({"impulse": {"x": "1"}})"), "b.json"),
                 ContentError);
    EXPECT_THROW(RecordParser::ParseHumanData(json::parse(R"({"gender": "Woman"})"), "h.json"),
                 ContentError);
}
