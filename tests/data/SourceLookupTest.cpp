/*
 * Checks that both lookup tables return a pointer to the first entry whose key matches exactly,
 * and null when none does. Case and trailing spaces count, and a default-constructed source finds
 * nothing.
 */
#include <gtest/gtest.h>

#include "data/ObjectSource.h"
#include "data/SpriteSource.h"

using namespace brimble::data;
using brimble::engine::Engine;
using brimble::engine::SceneObject;

namespace {
// The template keeps the bare pointer, so `name` must outlive it; the string literals used here
// do.
brimble::engine::ObjectTemplate Named(const char* name) {
    return [name](Engine& e) -> SceneObject& { return e.CreateObject(name); };
}
}  // namespace

TEST(SourceLookupTest, ObjectSourceTakesTheFirstExactMatch) {
    // The two Pigeon entries build objects with different names, so running the returned template
    // shows which entry was chosen.
    ObjectSource source{
        {{"Pigeon", Named("first")}, {"Crow", Named("crow")}, {"Pigeon", Named("second")}}};
    Engine engine;
    const auto* pigeon = source.GetObject("Pigeon");
    ASSERT_NE(pigeon, nullptr);
    EXPECT_EQ((*pigeon)(engine).Name(), "first");
    EXPECT_EQ(source.GetObject("pigeon"), nullptr);
    EXPECT_EQ(source.GetObject("Pigeon "), nullptr);
    EXPECT_EQ(source.GetObject("Toucan"), nullptr);
    EXPECT_EQ(ObjectSource{}.GetObject("Pigeon"), nullptr);
}

TEST(SourceLookupTest, SpriteSourceTakesTheFirstExactMatch) {
    SpriteSource source{{{"man1", "goal_man1"}, {"zombie", "goal_zombie"}, {"man1", "other"}}};
    ASSERT_NE(source.GetSprite("man1"), nullptr);
    EXPECT_EQ(*source.GetSprite("man1"), "goal_man1");
    EXPECT_EQ(*source.GetSprite("zombie"), "goal_zombie");
    EXPECT_EQ(source.GetSprite("Man1"), nullptr);
    EXPECT_EQ(source.GetSprite("woman1"), nullptr);
    EXPECT_EQ(SpriteSource{}.GetSprite("man1"), nullptr);
}
