/*
 * Puts the preference store through faults that come and go: read-only paths, full disks, locks
 * held by another process, folders that cannot be reached and damaged files. Most tests save some
 * progress, bring on the fault, open a store and pass a function that ends the fault to
 * ExpectSavesFailUntilLifted. Where the old progress could not be read, ExpectFileLeftUntouched
 * checks instead that the file is not written over. A fault that cannot be set up on the machine
 * at hand skips its test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/TempDir.h"
#include "engine/StoreFaultTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble::engine;
using namespace brimble::testing;

namespace {

// In write-ahead mode an exclusive transaction alone still lets others read. The exclusive locking
// mode, set before the first access, is what shuts them out.
constexpr const char* kHoldExclusively =
    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs";

class StoreFaultTest : public ::testing::Test {
  protected:
    // The player's progress as a previous launch left it.
    void SaveProgress(const std::filesystem::path& at) {
        // The store is local, so it is closed again before a test brings on its fault.
        SqlitePreferenceStore store(at);
        store.SetInt("Coins", 250);
        store.SetText("SelectedBird", "Crow");
        ASSERT_TRUE(store.Flush());
    }
    std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& at) const {
        return FilesStartingWith(at.parent_path(), at.filename().string() + ".unreadable-");
    }

    // A store whose saves fail while the fault lasts: each failed save logs one line and keeps
    // the values, the file keeps the last good save, and the first save after `lift` succeeds.
    void ExpectSavesFailUntilLifted(SqlitePreferenceStore& store,
                                    const std::function<void()>& lift) {
        // Taken before the changes below, so the comparison after the failed saves shows that they
        // left no mark on the database file.
        const std::string before = ReadWholeFile(store.File());
        // One value changes and one key goes, so both kinds of pending change must survive the
        // failures. After the lift only "Coins|300" is left in the file.
        store.SetInt("Coins", 300);
        store.DeleteKey("SelectedBird");
        // The second attempt shows that a failed save neither uses up the pending changes nor
        // silences the next log line.
        for (int attempt = 0; attempt < 2; ++attempt) {
            LogCapture log;
            EXPECT_FALSE(store.Flush());
            // Asserted rather than expected, because the next line reads the first entry.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("Preferences not saved")) << log.Lines()[0];
            EXPECT_EQ(store.GetInt("Coins"), 300);
        }
        EXPECT_EQ(ReadWholeFile(store.File()), before);
        lift();
        {
            LogCapture log;
            EXPECT_TRUE(store.Flush());
            // The message is put together only when the check fails, and then there is a first
            // line to read.
            EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
        }
        EXPECT_TRUE(MovedAside(store.File()).empty());
        EXPECT_EQ(QueryRows(store.File(), "SELECT key, value FROM prefs ORDER BY key"),
                  std::vector<std::string>{"Coins|300"});
    }

    // The stores in this file are given their path explicitly, so a plain temporary folder will
    // do.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_F(StoreFaultTest, AReadOnlyFileIsReadAndSavedToOnceWritableAgain) {
    SaveProgress(file);
    // Held by pointer so that the function passed below can end the fault in the middle of the
    // test by destroying it.
    auto readOnly = std::make_unique<ReadOnlyPath>(file);
    // If the fault did not take hold, saves would simply succeed, so the test is skipped with the
    // helper's reason.
    if (!readOnly->Applied()) GTEST_SKIP() << readOnly->Why();
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.GetInt("Coins"), 250);
    EXPECT_TRUE(MovedAside(file).empty());
    ExpectSavesFailUntilLifted(store, [&] { readOnly.reset(); });
}

TEST_F(StoreFaultTest, AReadOnlyFolderIsReadAndSavedToOnceWritableAgain) {
    SaveProgress(file);
    // Here the folder is locked and not the file. In write-ahead mode SQLite keeps its -wal and
    // -shm files beside the database, so this hinders saving too.
    auto readOnly = std::make_unique<ReadOnlyPath>(dir.Path());
    if (!readOnly->Applied()) GTEST_SKIP() << readOnly->Why();
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(log.Count("can only be read for now"), 1);
    EXPECT_EQ(store.GetInt("Coins"), 250);
    ExpectSavesFailUntilLifted(store, [&] { readOnly.reset(); });
}

TEST_F(StoreFaultTest, AReadOnlyDiskIsReadAndSavedToOnceWritableAgain) {
    TinyDisk disk(dir / "disk", 512);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::filesystem::path onDisk = disk.Root() / "prefs.sqlite";
    SaveProgress(onDisk);
    // The progress has to be on the disk before it turns read-only.
    ASSERT_TRUE(disk.SetReadOnly(true));
    LogCapture log;
    SqlitePreferenceStore store(onDisk);
    EXPECT_EQ(log.Count("can only be read for now"), 1);
    EXPECT_EQ(store.GetInt("Coins"), 250);
    ExpectSavesFailUntilLifted(store, [&] { ASSERT_TRUE(disk.SetReadOnly(false)); });
}

TEST_F(StoreFaultTest, AFullDiskKeepsTheLastSaveAndSavesOnceThereIsRoom) {
    TinyDisk disk(dir / "disk", 512);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::filesystem::path onDisk = disk.Root() / "prefs.sqlite";
    SaveProgress(onDisk);
    SqlitePreferenceStore store(onDisk);
    // Filled only after the store has opened, so it is the saves that meet the full disk and not
    // the opening.
    disk.Fill();
    // More than any page the file has room for.
    store.SetText("Notes", std::string(64 * 1024, 'n'));
    // Notes has to be deleted as well as room made, because the check after the lift expects Coins
    // to be the only row. It was never saved, so it leaves nothing behind.
    ExpectSavesFailUntilLifted(store, [&] {
        store.DeleteKey("Notes");
        disk.Free();
    });
}

TEST_F(StoreFaultTest, AWriterInAnotherProcessDelaysTheSaveToTheNextOne) {
    SaveProgress(file);
    SqlitePreferenceStore store(file);
    // An immediate transaction takes the write lock but still lets others read, so only the saves
    // are held up.
    auto other = std::make_unique<LockingProcess>(file, "BEGIN IMMEDIATE");
    ASSERT_TRUE(other->Locked());
    ExpectSavesFailUntilLifted(store, [&] { other.reset(); });
}

// The progress could not be read, so nothing may be written over it: saves fail with one line
// each, the file stays as it was, and the next launch finds the progress.
void ExpectFileLeftUntouched(SqlitePreferenceStore& store, const std::string& before,
                             const std::function<void()>& lift) {
    EXPECT_FALSE(store.IsOpen());
    // Gives the store something to save, so that Flush has a reason to fail.
    store.SetInt("Coins", 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Lines().size(), 1u);
        // The fault ends after the first failure, yet the second save must fail as well: a store
        // that could not read the file at the start does not begin writing to it later.
        if (attempt == 0) lift();
    }
    EXPECT_EQ(ReadWholeFile(store.File()), before);
}

TEST_F(StoreFaultTest, AFileLockedByAnotherProcessAtLaunchIsInUseAndNeverWrittenOver) {
    SaveProgress(file);
    const std::string before = ReadWholeFile(file);
    auto other = std::make_unique<LockingProcess>(file, kHoldExclusively);
    ASSERT_TRUE(other->Locked());
    {
        LogCapture log;
        SqlitePreferenceStore store(file);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("is in use by another program"));
        EXPECT_TRUE(store.InUse());
        EXPECT_TRUE(MovedAside(file).empty());
        ExpectFileLeftUntouched(store, before, [&] { other.reset(); });
    }
    // Stands for the next launch: the lock is gone, and the 250 is found untouched by the 1 set in
    // the meantime.
    SqlitePreferenceStore after(file);
    EXPECT_FALSE(after.InUse());
    EXPECT_EQ(after.GetInt("Coins"), 250);
}

TEST_F(StoreFaultTest, ALockLetGoSoonAfterLaunchIsWaitedFor) {
    SaveProgress(file);
    LockingProcess other(file, kHoldExclusively);
    ASSERT_TRUE(other.Locked());
    // The store's constructor below blocks this thread, so the lock has to be released from
    // another one. After 400 milliseconds the open must go through without a log line or a file
    // marked as in use.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        other.Release();
    });
    LogCapture log;
    SqlitePreferenceStore store(file);
    release.join();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_FALSE(store.InUse());
    EXPECT_EQ(store.GetInt("Coins"), 250);
    store.SetInt("Coins", 260);
    EXPECT_TRUE(store.Flush());
}

// A folder that cannot be looked into is no reason to stop the game, nor to write anywhere.
TEST_F(StoreFaultTest, AFolderThatCannotBeReachedKeepsTheSessionInMemory) {
    // The link points to itself, so following it never arrives anywhere. The other case has an
    // ordinary file where a folder is needed.
    std::filesystem::create_directory_symlink("loop", dir / "loop");
    std::ofstream(dir / "plain") << "a file where the folder should be";
    for (const char* folder : {"loop", "plain"}) {
        SCOPED_TRACE(folder);
        const std::filesystem::path at = dir / folder / "prefs.sqlite";
        LogCapture log;
        SqlitePreferenceStore store(at);
        EXPECT_EQ(log.Count("kept in memory only"), 1);
        EXPECT_FALSE(store.IsOpen());
        store.SetInt("Coins", 5);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.GetInt("Coins"), 5);
    }
}

// Saves of a long session on a disk with about 1 MiB free: each lands, and the write-ahead
// log stays a few saves long.
TEST_F(StoreFaultTest, ASmallDiskTakesEverySaveOfALongSession) {
    TinyDisk disk(dir / "disk", 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    const std::filesystem::path onDisk = disk.Root() / "prefs.sqlite";
    // Adding to the path with += puts no separator in between, which gives "prefs.sqlite-wal", the
    // name SQLite uses for its log.
    std::filesystem::path wal = onDisk;
    wal += "-wal";
    SqlitePreferenceStore store(onDisk);
    store.SetText("Birds", std::string(12 * 1024, 'b'));
    int failed = 0;
    // At 12 KiB each, 600 saves come to about 7 MiB, far more than the disk holds, so they fit
    // only if the space in the log is used again.
    for (int save = 0; save < 600; ++save) {
        store.SetInt("Coins", save);
        // The letter changes with each save, so the long text is really written every time. An
        // unchanged value would be skipped.
        store.SetText("Birds", std::string(12 * 1024, char('a' + save % 26)));
        failed += store.Flush() ? 0 : 1;
    }
    EXPECT_EQ(failed, 0);
    std::error_code ec;
    // When the size cannot be read, this overload returns the largest possible number, so a
    // missing log fails the check too.
    EXPECT_LE(std::filesystem::file_size(wal, ec), 64u * 1024u);
    EXPECT_EQ(SqlitePreferenceStore(onDisk).GetInt("Coins"), 599);
}

TEST_F(StoreFaultTest, AnUnreadableFileThatCannotBeMovedAsideIsLeftAlone) {
    std::ofstream(file) << "a file of some other program";
    const std::string before = ReadWholeFile(file);
    // Moving a file aside changes its folder, so a read-only folder is enough to prevent it.
    auto readOnly = std::make_unique<ReadOnlyPath>(dir.Path());
    if (!readOnly->Applied()) GTEST_SKIP() << readOnly->Why();
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(log.Count("could not be moved aside"), 1);
    ExpectFileLeftUntouched(store, before, [&] { readOnly.reset(); });
    EXPECT_TRUE(MovedAside(file).empty());
}

TEST_F(StoreFaultTest, ANewPlayerOnAReadOnlyFolderIsSavedOnceTheFolderIsWritable) {
    auto readOnly = std::make_unique<ReadOnlyPath>(dir.Path());
    if (!readOnly->Applied()) GTEST_SKIP() << readOnly->Why();
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(log.Count("kept in memory only"), 1);
    // There was no old progress to protect. This store may therefore create the file later, unlike
    // one that found a file it could not read.
    EXPECT_FALSE(std::filesystem::exists(file));
    store.SetInt("Coins", 300);
    {
        LogCapture flushLog;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(flushLog.Lines().size(), 1u);
    }
    readOnly.reset();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(SqlitePreferenceStore(file).GetInt("Coins"), 300);
}

TEST_F(StoreFaultTest, ADamagedDatabaseIsMovedAsideAsItWas) {
    // The noise covers bytes 4096 to 8191, the second page at a page size of 4096. The header case
    // keeps the first 16 bytes, which mark a file as SQLite, and overwrites the other 84 of the
    // 100-byte header, so the file still looks like a database at first glance.
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a page of noise",
         [](std::string& bytes) {
             for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = char(i * 7);
         }},
        {"a header of noise", [](std::string& bytes) { bytes.replace(16, 84, 84, '\xff'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::filesystem::path at = folder / "prefs.sqlite";
        {
            SqlitePreferenceStore store(at);
            // Two hundred keys make the file longer than two such pages, as asserted below, so
            // that the noise has a full page to land on.
            for (int i = 0; i < 200; ++i)
                store.SetText("Key" + std::to_string(i), std::string(50, 'v'));
            ASSERT_TRUE(store.Flush());
        }
        // The store has been closed by now. SQLite moves the log into the database when the last
        // connection closes, so these bytes hold all the keys.
        std::string bytes = ReadWholeFile(at);
        ASSERT_GT(bytes.size(), 8192u);
        c.damage(bytes);
        std::ofstream(at, std::ios::binary | std::ios::trunc) << bytes;

        LogCapture log;
        SqlitePreferenceStore store(at);
        EXPECT_EQ(log.Count("moved it to"), 1);
        ASSERT_EQ(MovedAside(at).size(), 1u);
        // Compared with the damaged bytes, not the healthy ones: the file is kept just as it was
        // found.
        EXPECT_EQ(ReadWholeFile(MovedAside(at)[0]), bytes);
        store.SetInt("Coins", 7);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(SqlitePreferenceStore(at).GetInt("Coins"), 7);
    }
}

}  // namespace
