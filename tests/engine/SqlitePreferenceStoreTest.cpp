/*
 * Checks the preference store from two sides: through its own getters and setters, and through a
 * second SQLite connection that looks at the file directly. Values stay in memory until Flush
 * writes them, so the tests set, flush and then reopen or query the file. Other tests put a
 * foreign or odd file in place before the store opens and count the log lines it causes. The
 * fixture gives each test a fresh data folder, where a store built without a path finds its file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble::engine;
using brimble::testing::TempDataDir;

namespace {

// A second, plain connection: what another program would see in the file.
class RawDb {
  public:
    // SQLite creates the database when the file is missing, so this class also serves to build the
    // odd files that the store has to cope with.
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawDb() { sqlite3_close(_db); }
    std::vector<std::string> Rows(const char* sql) const {
        std::vector<std::string> rows;
        sqlite3_stmt* stmt = nullptr;
        // If the statement does not compile, it stays null. Stepping it then returns an error
        // instead of a row, and finalizing it does nothing, so the caller gets an empty list
        // beside the failed check.
        EXPECT_EQ(sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(_db);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* t = sqlite3_column_text(stmt, c);
                // Columns are joined with a bar, so a key Coins with value 300 reads "Coins|300".
                // SQLite gives a null pointer for an SQL NULL, which must not reach the string
                // constructor.
                row += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }
    // Returns SQLite's result code, so that a test can insist that a lock was really taken.
    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

  private:
    sqlite3* _db = nullptr;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Matches only the start of the name, because a time stamp follows it.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.sqlite.unreadable-"))
            found.push_back(e.path());
    return found;
}

class SqlitePreferenceStoreTest : public ::testing::Test {
  protected:
    TempDataDir dir;
    // Built from the folder above, so the two members must stay in this order.
    std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_F(SqlitePreferenceStoreTest, FlushWritesTypedRowsInOurSchemaAndTheyLoadBack) {
    {
        // The block ends this store, so the one reopened below can have its values only from the
        // file.
        SqlitePreferenceStore store;
        EXPECT_EQ(store.File(), file);
        store.SetInt("Coins", 250);
        store.SetText("SelectedBird", "Crow");
        // The quotes and the SQL inside this value must be stored as plain text. The row query
        // below finds it unchanged, and the table still there.
        store.SetText("Quote", "it's \"x\"'); DROP TABLE prefs;--");
        store.SetInt("Gone", 1);
        // This save puts "Gone" and 250 into the file, so the next one has to delete a stored row
        // and replace a stored value.
        ASSERT_TRUE(store.Flush());
        store.DeleteKey("Gone");
        store.SetInt("Coins", 300);
        ASSERT_TRUE(store.Flush());
    }
    RawDb raw(file);
    // SQLite keeps the wording of the CREATE statement, so even a change of spacing in the schema
    // fails here.
    EXPECT_EQ(raw.Rows("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              std::vector<std::string>{
                  "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
                  "('int','text')), value NOT NULL)"});
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The value column has no declared type, so SQLite stores what it is given. Asking for typeof
    // shows that 300 went in as an integer and not as the text "300".
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Coins|int|integer|300",
                                        "Quote|text|text|it's \"x\"'); DROP TABLE prefs;--",
                                        "SelectedBird|text|text|Crow"}));

    SqlitePreferenceStore reopened;
    EXPECT_EQ(reopened.GetInt("Coins", -1), 300);
    EXPECT_EQ(reopened.GetText("SelectedBird"), "Crow");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    // A value read as the other type is absent.
    EXPECT_EQ(reopened.GetText("Coins", "none"), "none");
    EXPECT_EQ(reopened.GetInt("SelectedBird", 7), 7);
    EXPECT_EQ(reopened.TypeOf("Coins"), PreferenceType::Int);
}

// The 99 is set after the last save, and destroying the store does not write it, so the file still
// says 5.
TEST_F(SqlitePreferenceStoreTest, ValuesNotFlushedAreLost) {
    {
        SqlitePreferenceStore store;
        store.SetInt("Coins", 5);
        store.Flush();
        store.SetInt("Coins", 99);
    }
    EXPECT_EQ(SqlitePreferenceStore().GetInt("Coins"), 5);
}

TEST_F(SqlitePreferenceStoreTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Only the first case is no database at all. The other two open normally, and it is their
    // tables that give them away.
    const std::vector<Case> cases = {
        {"not a database",
         [&] { std::ofstream(file) << "these are not the prefs you are looking for"; }},
        {"another schema",
         [&] {
             RawDb raw(file);
             raw.Exec("CREATE TABLE settings(name TEXT, value TEXT)");
             raw.Exec("INSERT INTO settings VALUES('Coins', '12')");
         }},
        {"prefs with other columns",
         [&] {
             RawDb raw(file);
             raw.Exec("CREATE TABLE prefs(k TEXT, v TEXT)");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file moved aside in the previous round, so that the count of one below
        // belongs to this case alone.
        for (const auto& old : MovedAside(dir.Path())) std::filesystem::remove(old);
        std::filesystem::remove(file);
        c.make();
        // Read once the recipe has closed its connection, so these are the final bytes to compare
        // with the file moved aside.
        const std::string original = ReadFile(file);

        LogCapture log;
        SqlitePreferenceStore store;
        EXPECT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.All().empty());
        EXPECT_EQ(log.Count("moved it to"), 1);

        const auto aside = MovedAside(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        // The stamp adds 16 characters to the prefix: eight for the date, a T, six for the time
        // and a Z.
        EXPECT_EQ(aside[0], store.MovedAsideTo());
        // prefs.sqlite.unreadable-YYYYMMDDTHHMMSSZ
        EXPECT_EQ(aside[0].filename().string().size(),
                  std::string("prefs.sqlite.unreadable-").size() + 16);
        EXPECT_EQ(ReadFile(aside[0]), original) << "the player's old file is kept as it was";

        // The store must be usable at once under the old file name, and the single row shows that
        // nothing was carried over.
        store.SetInt("Coins", 7);
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(RawDb(file).Rows("SELECT value FROM prefs"), std::vector<std::string>{"7"});
    }
}

TEST_F(SqlitePreferenceStoreTest, AFailedFlushLogsKeepsTheValuesAndSucceedsLater) {
    SqlitePreferenceStore store;
    store.SetInt("LevelNumber", 3);
    ASSERT_TRUE(store.Flush());

    RawDb other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the file
    store.SetInt("LevelNumber", 4);
    // This key was never stored. Deleting it must not get in the way of the later save.
    store.DeleteKey("Missing");
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("Preferences not saved"));
    }
    // A failed save does not take the value in memory back to the 3 in the file.
    EXPECT_EQ(store.GetInt("LevelNumber"), 4);
    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);

    // Nothing is set between the two saves, so the change to 4 must have stayed pending through
    // the failure.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(RawDb(file).Rows("SELECT value FROM prefs WHERE key = 'LevelNumber'"),
              std::vector<std::string>{"4"});
}

TEST_F(SqlitePreferenceStoreTest, RowsOfTheWrongShapeAreSkippedNotFatal) {
    {
        RawDb raw(file);
        // This is the store's own schema word for word, so the file is accepted and only its rows
        // are in question.
        raw.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
            "('int','text')), value NOT NULL)");
        // The CHECK looks only at the type column, so all three rows go in. "lots" is no integer
        // and 9999999999 is above the 32-bit limit of 2147483647, which makes the two ignored
        // values that the log reports.
        raw.Exec(
            "INSERT INTO prefs VALUES('Coins', 'int', 'lots'), ('Big', 'int', 9999999999), "
            "('Sound', 'int', 1)");
    }
    LogCapture log;
    SqlitePreferenceStore store;
    EXPECT_TRUE(MovedAside(dir.Path()).empty());
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.HasKey("Big"));
    EXPECT_EQ(store.GetInt("Sound"), 1);
    EXPECT_EQ(log.Count("ignored 2 stored value"), 1);
}

}  // namespace

namespace {

// A save writes what the game changed and nothing else: rows of other programs keep their
// place in the file, and a key the game left alone keeps whatever another program wrote.
TEST_F(SqlitePreferenceStoreTest, ASaveWritesOnlyWhatChanged) {
    {
        SqlitePreferenceStore store(file);
        store.SetInt("Coins", 10);
        store.SetInt("Music", 1);
        store.SetText("Segment", "A");
        ASSERT_TRUE(store.Flush());
    }
    RawDb other(file);
    ASSERT_EQ(other.Exec("INSERT INTO prefs VALUES('ToolNote', 'text', 'kept')"), SQLITE_OK);
    // The rowid is recorded because deleting and inserting a row again could give it a new one
    // even with the same content.
    const std::vector<std::string> before =
        other.Rows("SELECT rowid, key FROM prefs WHERE key IN ('ToolNote', 'Segment')");

    // Opened before the other program changes Music, so this store goes on holding the 1 it
    // loaded.
    SqlitePreferenceStore store(file);
    ASSERT_EQ(other.Exec("UPDATE prefs SET value = 0 WHERE key = 'Music'"), SQLITE_OK);
    store.SetInt("Coins", 20);
    store.SetText("Segment", "A");  // the same value: nothing to write
    // To the store this is no change, so nothing is written and the 0 from the other program
    // stands.
    store.SetInt("Music", 1);
    ASSERT_TRUE(store.Flush());

    EXPECT_EQ(other.Rows("SELECT rowid, key FROM prefs WHERE key IN ('ToolNote', 'Segment')"),
              before);
    EXPECT_EQ(other.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Coins|20", "Music|0", "Segment|A", "ToolNote|kept"}));

    // A key deleted, then set back as it was, is written again.
    store.DeleteKey("Coins");
    // The last call decides: after the save the row must be there with 20, and not be removed by
    // the delete before it.
    store.SetInt("Coins", 20);
    store.DeleteKey("Absent");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(other.Rows("SELECT value FROM prefs WHERE key = 'Coins'"),
              std::vector<std::string>{"20"});
}

}  // namespace
