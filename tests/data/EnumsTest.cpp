/*
 * Pins the names, numbers and parsing of the game's enums. Saves hold the selected bird by name
 * and the rate-us answer by number, so a renamed or renumbered value would make existing saves
 * read differently.
 */
#include <gtest/gtest.h>

#include "data/Enums.h"

using namespace brimble::data;

TEST(EnumsTest, NamesAndValuesAreTheStoredOnes) {
    EXPECT_EQ(ToString(Human::policewoman), "policewoman");
    EXPECT_EQ(int(Human::policewoman), 5);
    EXPECT_EQ(int(Human::woman1), 7);
    EXPECT_EQ(int(Human::woman4), 10);
    EXPECT_EQ(ToString(Bird::Pelican), "Pelican");
    EXPECT_EQ(int(Bird::Pelican), 4);
    EXPECT_EQ(ToString(HumanState::PanicRun), "PanicRun");
    EXPECT_EQ(int(HumanState::Zombie), 5);
    EXPECT_EQ(ToString(LevelGoal::zombieCount), "zombieCount");
    EXPECT_EQ(ToString(FailReason::OutOfAmmo), "OutOfAmmo");
    EXPECT_EQ(int(GameScreen::Rate), 7);
    EXPECT_EQ(ToString(GameScreen::BirdShop), "BirdShop");
    EXPECT_EQ(int(RateUsResult::Rejected), 3);
    EXPECT_EQ(ToString(Gender::woman), "woman");
    EXPECT_EQ(ToString(GameMode::Count), "Count");
    // A number outside the enum gives an empty name, and parsing an empty text gives no value, so
    // the two agree.
    EXPECT_EQ(ToString(Bird(9)), "");
}

TEST(EnumsTest, ParsingIsExactAndRoundTrips) {
    EXPECT_EQ(TryParseBird("Crow"), Bird::Crow);
    EXPECT_EQ(TryParseBird("crow"), std::nullopt);
    EXPECT_EQ(TryParseBird(" Crow"), std::nullopt);
    EXPECT_EQ(TryParseBird(""), std::nullopt);
    EXPECT_EQ(TryParseHuman("swat"), Human::swat);
    EXPECT_EQ(TryParseHuman("SWAT"), std::nullopt);
    EXPECT_EQ(TryParseHumanState("Angry"), HumanState::Angry);
    // Going through all the values also catches two that share a name, since the second would
    // parse back as the first.
    for (Human h : EnumValues<Human>()) EXPECT_EQ(TryParse<Human>(ToString(h)), h);
    for (RateUsResult r : EnumValues<RateUsResult>())
        EXPECT_EQ(TryParseRateUsResult(ToString(r)), r);
    EXPECT_EQ(FromValue<Bird>(4), Bird::Pelican);
    // Pelican, 4, is the last bird, so 5 and -1 are the nearest numbers outside on either side.
    EXPECT_EQ(FromValue<Bird>(5), std::nullopt);
    EXPECT_EQ(FromValue<Bird>(-1), std::nullopt);
    EXPECT_EQ(EnumCount<Human>(), 11);
}
