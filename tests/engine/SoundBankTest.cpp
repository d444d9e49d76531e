/*
 * Registers recipes for sounds, some made at once and some in pieces, and checks the order of ids
 * and the clips they yield. A maker is stepped until Step returns true, and then Take hands over
 * the samples.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace brimble::engine;

namespace {

// Two pieces of one sample each, then the finish.
class TwoPieces : public SoundMaker {
  public:
    // The first two calls add the samples 1 and 2 and return false. The third adds nothing and
    // returns true.
    bool Step() override {
        if (_samples.size() < 2) {
            _samples.push_back(std::int16_t(_samples.size() + 1));
            return false;
        }
        return true;
    }
    // Moves the samples out, so a second call would return an empty list.
    std::vector<std::int16_t> Take() override { return std::move(_samples); }

  private:
    std::vector<std::int16_t> _samples;
};

TEST(SoundBankTest, SoundsAreMadeByTheirRecipesInTheOrderAdded) {
    SoundBank bank;
    bank.Add("b", [] { return std::vector<std::int16_t>{7}; });
    bank.AddInPieces("a", [] { return std::make_unique<TwoPieces>(); });
    bank.Add("b", [] { return std::vector<std::int16_t>{9}; });  // replaces, keeps its place
    EXPECT_EQ(bank.Ids(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(bank.Make("b").Samples(), std::vector<std::int16_t>{9});
    EXPECT_EQ(bank.Make("a").Samples(), (std::vector<std::int16_t>{1, 2}));

    // A recipe that returns its whole sound gets the same stepping interface. Stepping again after
    // the finish stays true and loses no samples.
    auto whole = bank.Maker("b");
    EXPECT_TRUE(whole->Step()) << "a sound made at once takes one step";
    EXPECT_TRUE(whole->Step());
    EXPECT_EQ(whole->Take(), std::vector<std::int16_t>{9});
}

TEST(SoundBankTest, AnUnknownIdMakesNothing) {
    SoundBank bank;
    bank.Add("b", [] { return std::vector<std::int16_t>{7}; });
    EXPECT_FALSE(bank.Knows("../b"));
    EXPECT_EQ(bank.Maker("c"), nullptr);
    // An unknown id still gives a clip that carries the id, but one without samples. Maker returns
    // null for the same id.
    const AudioClip clip = bank.Make("c");
    EXPECT_EQ(clip.Id(), "c");
    EXPECT_FALSE(clip.HasSamples());
}

}  // namespace
