/*
 * Pins how RecordParser turns JSON into bird, level, human, street and bomb records. Absent fields
 * take defaults, and present ones are checked for type, spelling and range. A defect comes out as
 * a ContentError carrying the file name it was given and the path of the offending field. JSON
 * text goes straight into the parser, so the file names are mere labels and nothing is read from
 * disk. Two tables hold the refusals, one of malformed fields and one of unplayable numbers, and a
 * few accepted values at the end mark where the ranges begin or stop.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/RecordParser.h"
#include "engine/core/ContentError.h"

using namespace brimble::data;
using brimble::engine::ContentError;
using nlohmann::json;

// An empty object is a valid record of each kind parsed here, so changing a default in the parser
// changes every content file that leaves the field out. Such a change has to be made here too.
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
    // The `_note` key passes although it is no field of a level, while the misspelt `goalcount` in
    // the next test is refused. Goal, type and counts are all given values other than the
    // defaults, so a field the parser skipped would show.
    const json j = json::parse(R"({"goal": "zombieCount", "goalType": "woman2", "goalCount": 2,
        "_note": "authors' notes are ignored",
        "people": [{"type": "policeman", "running": 1}, {"type": "man1", "standing": 2, "walking": 1}]})");
    const LevelData level = RecordParser::ParseLevelData(j, "l.json");
    EXPECT_EQ(level.goal, LevelGoal::zombieCount);
    EXPECT_EQ(level.goalType, Human::woman2);
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run if
    // rows are missing.
    ASSERT_EQ(level.people.size(), 2u);
    EXPECT_EQ(level.people[0].type, Human::policeman);
    EXPECT_EQ(level.people[0].running, 1);
    EXPECT_EQ(level.people[0].standing, 0);
    EXPECT_EQ(level.people[1].walking, 1);
    // Population adds all three counts over all rows: 1 running policeman, plus 2 standing and 1
    // walking man1, makes 4.
    EXPECT_EQ(level.Population(), 4);
}

TEST(RecordParserTest, DefectsNameTheFileAndTheField) {
    // Each row pairs one defect with the path it must be reported under. Indexes count from zero,
    // so a bad type in the second row is `people[1].type`. 3000000000 is valid JSON but above the
    // int maximum of 2147483647, so it must be refused and not wrapped. -2147483648 does fit an
    // int and is refused for its sign.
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
            // If a row's own text were malformed, json::parse would throw its own exception type,
            // which the handler below does not catch. The test would then fail instead of passing
            // for the wrong reason.
            RecordParser::ParseLevelData(json::parse(c.text), "Config/Levels/Level3.json");
            // ADD_FAILURE records the failure and carries on, so one accepted defect does not hide
            // the rows after it.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "Config/Levels/Level3.json");
            EXPECT_EQ(e.Field(), c.field) << c.text;
        }
    }
    // The top level must be an object, a quoted number is not converted, and enum spelling is
    // case-sensitive.
    EXPECT_THROW(RecordParser::ParseBirdData(json::array(), "b.json"), ContentError);
    EXPECT_THROW(RecordParser::ParseBombData(json::parse(R"({"impulse": {"x": "1"}})"), "b.json"),
                 ContentError);
    EXPECT_THROW(RecordParser::ParseHumanData(json::parse(R"({"gender": "Woman"})"), "h.json"),
                 ContentError);
}

// Numbers a playable game cannot take: a crowd that fills the memory, a bird that never moves
// or never drops, positions the physics world cannot hold, counts that overflow.
TEST(RecordParserTest, NumbersOutsideWhatAGameCanPlayNameTheFileAndTheField) {
    using Parse = void (*)(const json&);
    // Lambdas without captures convert to the plain function pointer `Parse`, which lets records
    // of different kinds share one table. The parsed record is dropped, since only the throw
    // matters.
    const Parse bird = [](const json& j) { RecordParser::ParseBirdData(j, "Birds/Crow.json"); };
    const Parse street = [](const json& j) { RecordParser::ParseLocationData(j, "Street.json"); };
    const Parse level = [](const json& j) { RecordParser::ParseLevelData(j, "Level3.json"); };
    const Parse human = [](const json& j) { RecordParser::ParseHumanData(j, "man1.json"); };
    const Parse bomb = [](const json& j) { RecordParser::ParseBombData(j, "Bomb.json"); };
    // 3e38 still fits a float, whose maximum is about 3.4e38, so a range check has to catch it and
    // not a failed conversion. The crowd of 150 + 51 = 201 is refused as a whole: the error names
    // `people`, not a row, because it is the sum that is too large.
    const struct {
        Parse parse;
        const char* text;
        const char* field;
    } cases[] = {
        {bird, R"({"bombCount": 0})", "bombCount"},
        {bird, R"({"bombCount": -5})", "bombCount"},
        {bird, R"({"bombCount": 2147483647})", "bombCount"},
        {bird, R"({"speed": -3})", "speed"},
        {bird, R"({"speed": 0})", "speed"},
        {bird, R"({"speed": 3e38})", "speed"},
        {bird, R"({"boost": -50})", "boost"},
        {bird, R"({"bombCooldown": 3e38})", "bombCooldown"},
        {bird, R"({"bombCooldown": 0})", "bombCooldown"},
        {bird, R"({"price": -1})", "price"},
        {street, R"({"length": 0})", "length"},
        {street, R"({"length": -58})", "length"},
        {street, R"({"length": 1e-30})", "length"},
        {street, R"({"length": 3e38})", "length"},
        {street, R"({"spawnYBase": 3e38})", "spawnYBase"},
        {street, R"({"spawnYOffset": 3e38})", "spawnYOffset"},
        {street, R"({"spawnYOffset": -1})", "spawnYOffset"},
        {level, R"({"people": [{"type": "man1", "standing": 1000000000}]})", "people[0].standing"},
        {level,
         R"({"people": [{"type": "man1", "walking": 150}, {"type": "man2", "running": 51}]})",
         "people"},
        {level, R"({"goalCount": 2147483647})", "goalCount"},
        {human, R"({"walkSpeed": -1})", "walkSpeed"},
        {human, R"({"panicSpeed": 3e38})", "panicSpeed"},
        {bomb, R"({"impulse": {"x": 1, "y": -3e38}})", "impulse.y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            c.parse(json::parse(c.text));
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Field(), c.field);
            // The file name differs from one lambda to the next and is not in the table, so this
            // only checks that one was passed on.
            EXPECT_FALSE(e.File().empty());
        }
    }
    // The edges of what is playable are taken.
    EXPECT_NO_THROW(bird(json::parse(R"({"bombCount": 1, "speed": 0.1, "boost": 1})")));
    EXPECT_NO_THROW(street(json::parse(R"({"length": 30, "spawnYOffset": 0})")));
    // 200 pedestrians pass and 201 fail above, which fixes the limit for the whole crowd at 200.
    EXPECT_NO_THROW(level(json::parse(R"({"people": [{"type": "man1", "standing": 200}]})")));
}
