/*
 * Holds the table in docs/controls.md, the list given by scene::controls::All() and the launched
 * scene to the same names. The table is read row by row, with its ranges and per-bird rows spelled
 * out, and compared with the list in both directions, so a name missing on either side is printed.
 * The scene is then searched for the names of the list, which ties the docs to the scene through
 * that list.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "ScreenFixture.h"
#include "scene/ControlNames.h"

namespace brimble::test {
namespace {

/// The names of docs/controls.md's table, `WinStar0` .. `WinStar2` and `ShopCard<Bird>`
/// spelled out.
std::set<std::string> DocumentedNames() {
    const auto doc = std::filesystem::path(BRIMBLE_CONTENT_DIR).parent_path() / "docs/controls.md";
    std::ifstream in(doc);
    EXPECT_TRUE(in) << doc;
    // Group 1 is the name, 2 and 3 the ends of a range, 4 the bird mark. The back reference wants
    // the same name at both ends: `WinStar0` .. `WinStar2` gives WinStar, 0 and 2.
    const std::regex row(R"(^\| [A-Za-z]+ \| `([A-Za-z]+)(?:(\d+)` \.\. `\1(\d+)|(<Bird>)?)` \|)");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // Headings and prose fall out here. So does a misformatted row, whose name then turns up
        // as undocumented.
        if (!std::regex_search(line, m, row)) continue;
        if (m[2].matched) {
            // Both ends count: 0 to 2 gives three names.
            for (int i = std::stoi(m[2]); i <= std::stoi(m[3]); ++i)
                names.insert(m[1].str() + std::to_string(i));
        } else if (m[4].matched) {
            for (data::Bird bird : data::EnumValues<data::Bird>())
                names.insert(m[1].str() + std::string(data::ToString(bird)));
        } else {
            names.insert(m[1]);
        }
    }
    return names;
}

TEST(ControlNamesTest, TheDocsListExactlyTheNamedControls) {
    const std::vector<std::string> all = scene::controls::All();
    const std::set<std::string> named(all.begin(), all.end());
    // The set drops repeats, so a name listed twice makes it smaller than the list.
    EXPECT_EQ(named.size(), all.size()) << "a name given twice";
    const std::set<std::string> documented = DocumentedNames();
    std::vector<std::string> undocumented, unnamed;
    // set_difference needs sorted ranges, which std::set gives. It reports one direction at a
    // time, hence two calls.
    std::ranges::set_difference(named, documented, std::back_inserter(undocumented));
    std::ranges::set_difference(documented, named, std::back_inserter(unnamed));
    EXPECT_TRUE(undocumented.empty())
        << "not in docs/controls.md: " << testing::PrintToString(undocumented);
    EXPECT_TRUE(unnamed.empty()) << "not in scene/ControlNames.h: "
                                 << testing::PrintToString(unnamed);
}

class ControlNamesSceneTest : public ScreenFixture {};

TEST_F(ControlNamesSceneTest, EveryNameIsAnObjectOfTheScene) {
    Launch();
    for (const std::string& name : scene::controls::All())
        EXPECT_NE(Engine().FindObject(name), nullptr) << name;
}

}  // namespace
}  // namespace brimble::test
