/*
 * Loads the game's real content and checks what a parser looking at one record cannot: that birds
 * differ and improve with price, that every level can be won with the free starter bird, and that
 * the first levels stay simple. Records come through RecordLoader and ConfigProvider, as listed by
 * the enums and the highest level number. A new enum value or level is therefore covered without a
 * change to the loops. The last test replaces the installed content with a temp folder to see how
 * wrong and absent records are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/ConfigProvider.h"
#include "data/HumanTags.h"
#include "data/RecordLoader.h"
#include "data/TempDir.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/ContentError.h"

using namespace brimble::data;
using brimble::engine::ContentError;

namespace {

// Stricter than the parser, which takes a crowd of up to 200.
constexpr int kMaxCrowd = 40;
constexpr int kHitsPerZombie = 3;  // angry, panicking, zombie
constexpr int kTeachingLevels = 3;

bool IsPolice(Human kind) {
    return TagOf(kind) == PoliceTag;
}
bool IsOrdinary(Human kind) {
    return TagOf(kind) == HumanTag;
}

// Sums whole rows whose kind satisfies `which`, standing, walking and running together; an empty
// spawn table gives 0. The parameter is a plain function pointer, so a lambda passed here cannot
// capture anything.
int Count(const LevelData& level, bool (*which)(Human)) {
    int n = 0;
    for (const SpawnData& row : level.people) n += which(row.type) ? row.Total() : 0;
    return n;
}

// Each test reads the records afresh, into its own context's cache.
class ShippedContentTest : public ::testing::Test {
  protected:
    brimble::engine::ServiceContext context{brimble::engine::ServiceContext::Services{}};
};

TEST_F(ShippedContentTest, EveryRecordTheGameNeedsLoads) {
    EXPECT_NO_THROW(RecordLoader::CheckAll());
    // One past the last level is an empty result and not an error.
    EXPECT_EQ(ConfigProvider::LoadLevel(ConfigProvider::MaxLevelNumber + 1), std::nullopt);
    const LocationData& street = RecordLoader::Street();
    EXPECT_FLOAT_EQ(street.length, 58.0f);
    EXPECT_FLOAT_EQ(street.spawnYBase, -2.0f);
    EXPECT_FLOAT_EQ(street.spawnYOffset, 0.4f);
    for (Human kind : EnumValues<Human>()) {
        const HumanData& h = RecordLoader::HumanRecord(kind);
        EXPECT_GT(h.walkSpeed, 0.0f) << ToString(kind);
        EXPECT_GE(h.runSpeed, h.walkSpeed) << ToString(kind);
        EXPECT_GT(h.panicSpeed, 0.0f) << ToString(kind);
        EXPECT_GT(h.zombieSpeed, 0.0f) << ToString(kind);
        EXPECT_GE(h.coinsPerHit, 0) << ToString(kind);
    }
}

TEST_F(ShippedContentTest, BirdsAreDistinctAndDearerBirdsAreStronger) {
    // Sets drop duplicates, so a size of five below means that no two of the five birds share a
    // value in that field. A sixth bird would need the expected size raised.
    std::set<float> speeds, boosts, cooldowns;
    std::set<int> bombs, prices;
    for (Bird bird : EnumValues<Bird>()) {
        const std::optional<BirdData> b = RecordLoader::LoadBird(bird);
        ASSERT_TRUE(b) << ToString(bird);
        speeds.insert(b->speed);
        boosts.insert(b->boost);
        cooldowns.insert(b->bombCooldown);
        bombs.insert(b->bombCount);
        prices.insert(b->price);
        EXPECT_GT(b->bombCooldown, 0.0f);
    }
    for (const auto size :
         {speeds.size(), boosts.size(), cooldowns.size(), bombs.size(), prices.size()})
        EXPECT_EQ(size, 5u);
    EXPECT_EQ(RecordLoader::BirdRecord(Bird::Pigeon).price, 0) << "the starter is free";
    for (Bird cheaper : EnumValues<Bird>())
        for (Bird dearer : EnumValues<Bird>()) {
            const BirdData& a = RecordLoader::BirdRecord(cheaper);
            const BirdData& b = RecordLoader::BirdRecord(dearer);
            // Skips equal prices as well as lower ones, which also covers a bird compared with
            // itself.
            if (b.price <= a.price) continue;
            // Only the bomb count and cooldown have to keep up with the price; speed and boost may
            // go either way.
            EXPECT_TRUE(b.bombCount >= a.bombCount && b.bombCooldown <= a.bombCooldown)
                << ToString(dearer) << " costs more than " << ToString(cheaper) << " but is weaker";
        }
}

TEST_F(ShippedContentTest, EveryLevelIsPlayableWithThePigeon) {
    const int pigeonBombs = RecordLoader::BirdRecord(Bird::Pigeon).bombCount;
    for (int n = 1; n <= ConfigProvider::MaxLevelNumber; ++n) {
        SCOPED_TRACE("Level" + std::to_string(n));
        const std::optional<LevelData> level = ConfigProvider::LoadLevel(n);
        ASSERT_TRUE(level);
        EXPECT_GE(level->goalCount, 1);
        EXPECT_LE(level->Population(), kMaxCrowd);
        for (const SpawnData& row : level->people) {
            EXPECT_GE(std::min({row.standing, row.walking, row.running}), 0);
            EXPECT_NO_THROW(RecordLoader::HumanRecord(row.type)) << ToString(row.type);
        }
        if (level->goal == LevelGoal::hitCount) {
            int ofGoalKind = 0;
            for (const SpawnData& row : level->people)
                ofGoalKind += row.type == level->goalType ? row.Total() : 0;
            // One pedestrian of the goal kind is enough even for a larger goalCount, because the
            // same one can be hit again.
            EXPECT_GE(ofGoalKind, 1);
            // A police hit costs the drop and one projectile more.
            const int cost = IsPolice(level->goalType) ? 2 : 1;
            EXPECT_LE(level->goalCount * cost, pigeonBombs);
            EXPECT_NE(level->goalType, Human::swat) << "hitting SWAT fails the level";
        } else {
            // Each zombie has to come from a different ordinary pedestrian and takes three hits,
            // so a goal of 2 needs two such pedestrians and 6 projectiles.
            EXPECT_GE(Count(*level, IsOrdinary), level->goalCount);
            EXPECT_LE(level->goalCount * kHitsPerZombie, pigeonBombs);
        }
        if (n <= kTeachingLevels) {
            EXPECT_EQ(level->goal, LevelGoal::hitCount) << "the first levels teach";
            EXPECT_EQ(Count(*level, IsPolice), 0);
            EXPECT_EQ(Count(*level, [](Human k) { return k == Human::swat; }), 0);
        }
    }
}

TEST_F(ShippedContentTest, ARecordOfTheWrongKindIsADefect) {
    // While this object lives, the temp folder is the installed content, so it must exist before
    // the first lookup. The fixture's fresh context matters too: a man2 record already in the
    // cache would hide the file written here.
    brimble::testing::TempContentDir content;
    content.Write("Config/Humans/man2.json", R"({"type": "man3"})");
    try {
        RecordLoader::HumanRecord(Human::man2);
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.Field(), "type");
        // Only the file's own name is looked for, as the reported path may carry folders in front.
        EXPECT_NE(e.File().find("man2.json"), std::string::npos);
    }
    // The temp folder holds nothing but man2.json, so both the street and the crow are absent
    // here.
    EXPECT_THROW(RecordLoader::Street(), ContentError) << "a missing required record";
    EXPECT_EQ(RecordLoader::LoadBird(Bird::Crow), std::nullopt) << "a missing bird is nothing";
}

}  // namespace
