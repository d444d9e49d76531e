/*
 * Checks that player data copes with failing storage: a file that is no database, absurdly nested
 * text, a lock held by another process, and a full or read-only disk. Launch stands for starting
 * the game and Quit for ending it, so progress checked after a second Launch has to come back from
 * the file. Besides the data, the tests count log lines, because a fault should be reported once
 * and not once per key.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/TempDir.h"
#include "engine/StoreFaultTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble::data;
using namespace brimble::testing;
using brimble::engine::LogCapture;
using brimble::engine::PreferenceStore;
using brimble::engine::SqlitePreferenceStore;

namespace {

class PlayerDataFaultTest : public ::testing::Test {
  protected:
    void TearDown() override { Quit(); }
    // A launch of the game: the store opened afresh from its file, the player data loaded.
    void Launch(const std::filesystem::path& file) {
        // Quits first: assigning straight to `store` would open the new store while the old one
        // still had its file open.
        Quit();
        store = std::make_unique<SqlitePreferenceStore>(file);
        PreferenceStore::SetInstance(store.get());
        // Load keeps the replay level when the file has none, so one left by the run before is
        // cleared by hand.
        PlayerData::SetReplayLevelNumber(std::nullopt);
        PlayerData::Load();
    }

    void Quit() {
        // Detached before the store is destroyed, so the global instance does not point at a dead
        // object.
        PreferenceStore::SetInstance(nullptr);
        store.reset();
    }

    // Declared before `store` and so destroyed after it: the folder outlives the store.
    TempDir dir;
    std::unique_ptr<SqlitePreferenceStore> store;
};

TEST_F(PlayerDataFaultTest, AnUnreadableSaveStartsAFirstRunAndKeepsTheOldFileAside) {
    const std::filesystem::path file = dir / "prefs.sqlite";
    // Opens with the words of SQLite's file header but has a space where the format wants a zero
    // byte. The temporary stream closes at the end of the statement, so the text is written before
    // it is read back.
    std::ofstream(file) << "SQLite format 3 - or so it claims";
    const std::string before = ReadWholeFile(file);
    {
        LogCapture log;
        Launch(file);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    EXPECT_FALSE(PlayerData::IsSaved());
    EXPECT_EQ(PlayerData::Coins(), -1);
    EXPECT_EQ(PlayerData::LevelNumber(), 1);
    const auto aside = FilesStartingWith(dir.Path(), "prefs.sqlite.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadWholeFile(aside[0]), before);

    // The fresh file that replaced the damaged one must work normally, so this saves to it and
    // launches again.
    PlayerData::SetCoins(100);
    PlayerData::Save();
    Launch(file);
    EXPECT_TRUE(PlayerData::IsSaved());
    EXPECT_EQ(PlayerData::Coins(), 100);
}

TEST_F(PlayerDataFaultTest, ADeeplyNestedBirdsTextLoadsWithoutCrashing) {
    // A parser that recurses once per bracket could run out of stack at this depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text :
         {"{\"entries\":[" + deep + "]}", "{\"entries\":[{\"bird\":" + deep + "}]}"}) {
        brimble::engine::MemoryPreferenceStore memory;
        memory.SetText(PlayerData::BirdsKey, text);
        PreferenceStore::SetInstance(&memory);
        LogCapture log;
        PlayerData::Load();
        EXPECT_EQ(PlayerData::Birds().Entries(), (std::vector<BirdLevelData>{{Bird::Pigeon, 1}}))
            << "nothing valid: the pigeon alone";
        EXPECT_EQ(log.Count("name no bird"), 1);
    }
}

TEST_F(PlayerDataFaultTest, SavesThatFailKeepTheProgressAndLandAtTheNextSave) {
    TinyDisk disk(dir / "disk", 512);
    const struct {
        const char* name;
        bool needsDisk;
        // Starts the fault before a launch; the returned function ends it during the launch.
        std::function<std::function<void()>(const std::filesystem::path&)> start;
    } cases[] = {
        {"another process writing", false,
         [](const std::filesystem::path& file) -> std::function<void()> {
             // BEGIN IMMEDIATE takes SQLite's write lock at once but leaves reading possible, so
             // the launch can load while the save fails.
             auto other = std::make_shared<LockingProcess>(file, "BEGIN IMMEDIATE");
             EXPECT_TRUE(other->Locked());
             // The returned function shares ownership, which keeps the locking process alive after
             // `start` returns.
             return [other] { other->Release(); };
         }},
        {"a full disk", true,
         [&](const std::filesystem::path&) -> std::function<void()> {
             disk.Fill();
             return [&] { disk.Free(); };
         }},
        {"a read-only disk", true,
         [&](const std::filesystem::path&) -> std::function<void()> {
             EXPECT_TRUE(disk.SetReadOnly(true));
             return [&] { EXPECT_TRUE(disk.SetReadOnly(false)); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a mounted disk only the cases that need it are skipped; the lock case still
        // runs.
        if (c.needsDisk && !disk.Mounted()) {
            std::cout << "skipped \"" << c.name << "\": " << disk.Why() << "\n";
            continue;
        }
        const std::filesystem::path file =
            (c.needsDisk ? disk.Root() : dir.Path()) / (std::string(c.name) + ".sqlite");
        Launch(file);
        // A good save first, so the fault meets a file that already holds progress.
        PlayerData::SetCoins(250);
        PlayerData::Save();
        Quit();

        // The fault starts while no store is open, so opening and loading have to cope with it
        // too.
        const std::function<void()> lift = c.start(file);
        Launch(file);
        EXPECT_EQ(PlayerData::Coins(), 250);
        PlayerData::SetCoins(300);
        PlayerData::IncreaseLevel();
        // Many birds: more than a full disk has room for in its last pages.
        for (Bird bird : {Bird::Crow, Bird::Seagull, Bird::Toucan, Bird::Pelican})
            PlayerData::Birds().Add({bird, 1});
        {
            LogCapture log;
            PlayerData::Save();
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        EXPECT_EQ(PlayerData::Coins(), 300);
        lift();
        {
            LogCapture log;
            // Nothing is set again before this save: the values must have stayed pending since the
            // failed one.
            PlayerData::Save();
            EXPECT_TRUE(log.Lines().empty());
        }
        Launch(file);
        EXPECT_EQ(PlayerData::Coins(), 300);
        EXPECT_EQ(PlayerData::LevelNumber(), 2);
        // The pigeon of a first run plus the four birds added above.
        EXPECT_EQ(PlayerData::Birds().Size(), 5u);
    }
}

}  // namespace
