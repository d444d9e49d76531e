/*
 * Loads JSON records by a path without its extension, both from a temporary folder and from
 * content held in memory. A record that is missing comes back as an empty optional, while one that
 * is malformed throws an error carrying the file's name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/TempDir.h"
#include "engine/core/ContentError.h"
#include "engine/store/MemoryContent.h"
#include "engine/store/ResourceStore.h"

using namespace brimble::engine;
using brimble::testing::TempContentDir;

TEST(ResourceStoreTest, LoadsJsonAtItsPathAndYieldsNothingWhereNoFileIs) {
    TempContentDir content;
    content.Write("Config/Levels/Level7.json", R"({"goalCount": 3})");
    EXPECT_EQ(ResourceStore::NameOf("Config/Levels/Level7"),
              (content / "Config/Levels/Level7.json").string());
    auto json = ResourceStore::Load("Config/Levels/Level7");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["goalCount"], 3);
    EXPECT_EQ(ResourceStore::Load("Config/Levels/Level8"), std::nullopt);
    EXPECT_EQ(ResourceStore::Load("Config/Levels"), std::nullopt) << "a folder is no record";
}

TEST(ResourceStoreTest, MalformedJsonNamesTheFile) {
    // The first text breaks off in the middle. The second is well formed, but 1e400 is beyond what
    // a double can hold (about 1.8e308), and it must be refused just the same.
    for (const char* text : {"{\"impulse\": {\"x\": 1,", "{\"impulse\": {\"x\": 1e400}}"}) {
        SCOPED_TRACE(text);
        TempContentDir content;
        const auto file = content.Write("Config/Bomb.json", text);
        try {
            ResourceStore::Load("Config/Bomb");
            FAIL() << "expected a ContentError";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), file.string());
            EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos) << e.what();
        }
    }
}

// Records come from the content installed last, and from the one before once that scope ends.
TEST(ResourceStoreTest, ReadsTheInstalledContentAndTheOneBeforeItOnceThatEnds) {
    MemoryContent outer;
    outer.Put("Config/Bomb.json", R"({"from": "outer"})");
    MemoryContent inner;
    inner.Put("Config/Bomb.json", R"({"from": "inner"})");
    // Scopes nest: the inner one hides this source until its block ends.
    ContentSource::Scope reading(outer);
    {
        ContentSource::Scope closer(inner);
        EXPECT_EQ((*ResourceStore::Load("Config/Bomb"))["from"], "inner");
        // Content in memory has no folder, so the name is the bare key with its extension, where
        // the temporary folder gave a full path.
        EXPECT_EQ(ResourceStore::NameOf("Config/Bomb"), "Config/Bomb.json");
    }
    EXPECT_EQ((*ResourceStore::Load("Config/Bomb"))["from"], "outer");
    EXPECT_EQ(ResourceStore::Load("Config/Street"), std::nullopt);
}
