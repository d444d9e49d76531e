/*
 * Takes the lock on a data folder, tries it again while the first owner lives, and once more after
 * that owner is gone. Owned tells the outcome and Problem gives the text for a failure, which is
 * empty on success.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/TempDir.h"
#include "engine/core/DataFolderLock.h"

using brimble::engine::DataFolderLock;

namespace {

TEST(DataFolderLockTest, OneOwnerAtATimeAndTheNextOnceItHasGone) {
    brimble::testing::TempDir dir;
    // Held in an optional so that reset can run the destructor, and so release the folder, in
    // mid-test.
    std::optional<DataFolderLock> first(std::in_place, dir.Path());
    ASSERT_TRUE(first->Owned()) << first->Problem();
    EXPECT_TRUE(first->Problem().empty());

    const DataFolderLock second(dir.Path());
    EXPECT_FALSE(second.Owned());
    EXPECT_EQ(second.Problem(),
              "Brimble is already running with the data folder " + dir.Path().string());

    first.reset();
    EXPECT_TRUE(DataFolderLock(dir.Path()).Owned());
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
    brimble::testing::TempDir dir;
    const DataFolderLock missing(dir / "missing");
    EXPECT_FALSE(missing.Owned());
    EXPECT_NE(missing.Problem().find("cannot use the data folder"), std::string::npos);

    std::filesystem::create_directory(dir / "odd");
    // A directory already has the lock file's name, so the folder exists but the lock cannot be
    // taken.
    std::filesystem::create_directory(dir / "odd" / DataFolderLock::FileName);
    const DataFolderLock odd(dir / "odd");
    EXPECT_FALSE(odd.Owned());
    EXPECT_NE(odd.Problem().find("cannot use the data folder"), std::string::npos);
}

}  // namespace
