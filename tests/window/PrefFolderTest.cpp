/*
 * Runs PrefFolder under several values of XDG_DATA_HOME, with HOME pointed into a temporary
 * folder, and checks both the path returned and that the folder exists. SavedVariable restores the
 * real environment when the test ends, even after a fatal assertion.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "backends/desktop/PrefFolder.h"
#include "data/TempDir.h"

namespace {

// The environment as the test found it, put back afterwards.
class SavedVariable {
  public:
    explicit SavedVariable(const char* name) : _name(name) {
        // The value is copied, since a later setenv may invalidate getenv's pointer. The optional
        // keeps an unset variable apart from an empty one.
        if (const char* value = std::getenv(name)) _value = value;
    }
    ~SavedVariable() {
        if (_value)
            setenv(_name, _value->c_str(), 1);
        else
            unsetenv(_name);
    }

  private:
    const char* _name;
    std::optional<std::string> _value;
};

TEST(PrefFolderTest, AnEmptyOrRelativeXdgDataHomeCountsAsUnset) {
    const SavedVariable home("HOME"), xdg("XDG_DATA_HOME");
    brimble::testing::TempDir dir;
    setenv("HOME", (dir / "home").c_str(), 1);
    // Kept as a named string because the table below holds a bare pointer into it.
    const std::string absolute = (dir / "xdg").string();
    const struct {
        const char* xdg;
        std::filesystem::path expected;
    } cases[] = {
        {"", dir / "home/.local/share/Quorvane/Brimble/"},
        {"relative/data", dir / "home/.local/share/Quorvane/Brimble/"},
        {nullptr, dir / "home/.local/share/Quorvane/Brimble/"},
        {absolute.c_str(), dir / "xdg/Quorvane/Brimble/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::string error;
        const std::optional<std::filesystem::path> folder =
            brimble::engine::desktop::PrefFolder("Quorvane", "Brimble", error);
        ASSERT_TRUE(folder) << error;
        // Path equality counts the trailing separator, so the closing slash in the expected paths
        // is part of the check.
        EXPECT_EQ(*folder, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
}

}  // namespace
