/*
 * Pins how player data is stored, read back and repaired. The fixture gives each test a temporary
 * folder and an SQLite store; Relaunch opens the store again and reloads, so saved values have to
 * return from the file. Rows reads that file over a separate SQLite connection to compare exact
 * keys and types. PlayerData is reached through static calls and its state outlives a test, so
 * every test calls Load before checking values, and the replay level, which Load may leave alone,
 * is cleared by hand.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "data/TempDir.h"
#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble::data;
using brimble::engine::LogCapture;
using brimble::engine::PreferenceStore;
using brimble::engine::SqlitePreferenceStore;
using brimble::testing::TempDataDir;

namespace {

std::vector<BirdLevelData> Owned() {
    return PlayerData::Birds().Entries();
}

class PlayerDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::SetReplayLevelNumber(std::nullopt);  // Load leaves it alone when absent
        Reopen();
    }
    // The store is destroyed with the fixture after this, so the global instance must let go of it
    // first.
    void TearDown() override { PreferenceStore::SetInstance(nullptr); }

    // A new launch: the store is opened afresh from its file.
    void Reopen() {
        // The assignment below destroys the old store, so the global instance is cleared before
        // it.
        PreferenceStore::SetInstance(nullptr);
        store = std::make_unique<SqlitePreferenceStore>();
        PreferenceStore::SetInstance(store.get());
    }
    void Relaunch() {
        Reopen();
        // A new process would have no replay level in memory, and Load alone would keep the old
        // one if the file has none.
        PlayerData::SetReplayLevelNumber(std::nullopt);
        PlayerData::Load();
    }
    // Rows as another program sees them: key|type|SQLite type|value.
    std::vector<std::string> Rows() const {
        sqlite3* db = nullptr;
        // A connection of its own sees what has been committed to the file, not what the store may
        // hold in memory.
        sqlite3_open((dir / "prefs.sqlite").c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key", -1,
                           &stmt, nullptr);
        std::vector<std::string> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            // Integers come back as their digits, as in "Coins|int|integer|-1". No column may be
            // NULL: sqlite3_column_text would return a null pointer, which std::string cannot
            // take.
            for (int c = 0; c < 4; ++c)
                row += (c ? "|" : "") +
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            rows.push_back(row);
        }
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    // Declared before `store`, so the folder is still there when the store is destroyed.
    TempDataDir dir;
    std::unique_ptr<SqlitePreferenceStore> store;
};

TEST_F(PlayerDataTest, AnEmptyStoreLoadsTheFirstRunStateAndSaveWritesExactlyTheKeys) {
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Segment(), "");
    EXPECT_EQ(PlayerData::Coins(), -1);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 1);
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), std::nullopt);
    EXPECT_EQ(PlayerData::LevelNumber(), 1);
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), 0);
    EXPECT_TRUE(PlayerData::SoundEnabled());
    EXPECT_TRUE(PlayerData::MusicEnabled());
    EXPECT_TRUE(PlayerData::HapticsEnabled());
    EXPECT_EQ(PlayerData::SelectedBird(), Bird::Pigeon);
    EXPECT_EQ(Owned(), (std::vector<BirdLevelData>{{Bird::Pigeon, 1}}));
    EXPECT_EQ(PlayerData::RateUsResult(), RateUsResult::NotOffered);
    EXPECT_FALSE(PlayerData::IsSaved());

    Relaunch();  // a run that ended before any Save leaves a first start again
    EXPECT_FALSE(PlayerData::IsSaved());

    PlayerData::Save();
    // Save itself changes the answer; no reload is needed.
    EXPECT_TRUE(PlayerData::IsSaved());
    // Sorted by key, as Rows asks. Switches are stored as 0 or 1, the owned birds by number and
    // the selected bird by name. There is no ReplayLevelNumber row because none is set.
    EXPECT_EQ(Rows(), (std::vector<std::string>{
                          "Birds|text|text|{\"entries\":[{\"bird\":0,\"level\":1}]}",
                          "Coins|int|integer|-1",
                          "Haptics|int|integer|1",
                          "LevelNumber|int|integer|1",
                          "Music|int|integer|1",
                          "RateUsResult|int|integer|0",
                          "RewardedAdsWatched|int|integer|0",
                          "Segment|text|text|",
                          "SelectedBird|text|text|Pigeon",
                          "Sound|int|integer|1",
                      }));
}

TEST_F(PlayerDataTest, SaveAndLoadRestoreEveryProperty) {
    PlayerData::Load();
    PlayerData::SetSegment("B");
    PlayerData::SetCoins(1234);
    // Two increases take level 1 to 3. They come before the replay level is set, since with a
    // replay IncreaseLevel would clear it instead of advancing.
    PlayerData::IncreaseLevel();
    PlayerData::IncreaseLevel();
    PlayerData::SetReplayLevelNumber(12);
    PlayerData::SetRewardedAdsWatched(3);
    PlayerData::SetSoundEnabled(false);
    PlayerData::SetMusicEnabled(true);
    PlayerData::SetHapticsEnabled(false);
    PlayerData::SetSelectedBird(Bird::Toucan);
    // Toucan is 3 and Crow is 1, so adding them in this order shows that the list keeps the order
    // of adding and is not sorted by number.
    PlayerData::Birds().Add({Bird::Toucan, 1});
    PlayerData::Birds().Add({Bird::Crow, 1});
    PlayerData::SetRateUsResult(RateUsResult::Postponed);
    PlayerData::Save();
    EXPECT_NE(std::find(Rows().begin(), Rows().end(), "ReplayLevelNumber|int|integer|12"),
              Rows().end());
    EXPECT_NE(std::find(Rows().begin(), Rows().end(),
                        "Birds|text|text|{\"entries\":[{\"bird\":0,\"level\":1},{\"bird\":3,"
                        "\"level\":1},{\"bird\":1,\"level\":1}]}"),
              Rows().end());

    Relaunch();
    EXPECT_EQ(PlayerData::Segment(), "B");
    EXPECT_EQ(PlayerData::Coins(), 1234);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 3);
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), 12);
    // A replay level takes precedence over the highest level reached: 12 here, and 3 again once
    // the replay is gone.
    EXPECT_EQ(PlayerData::LevelNumber(), 12);
    EXPECT_EQ(PlayerData::RewardedAdsWatched(), 3);
    EXPECT_FALSE(PlayerData::SoundEnabled());
    EXPECT_TRUE(PlayerData::MusicEnabled());
    EXPECT_FALSE(PlayerData::HapticsEnabled());
    EXPECT_EQ(PlayerData::SelectedBird(), Bird::Toucan);
    EXPECT_EQ(Owned(),
              (std::vector<BirdLevelData>{{Bird::Pigeon, 1}, {Bird::Toucan, 1}, {Bird::Crow, 1}}));
    EXPECT_EQ(PlayerData::RateUsResult(), RateUsResult::Postponed);

    // Without a replay level the key goes.
    PlayerData::SetReplayLevelNumber(std::nullopt);
    // Save has to delete the old row and not merely skip the key, or the 12 would return at the
    // next launch.
    PlayerData::Save();
    for (const std::string& row : Rows()) EXPECT_FALSE(row.starts_with("ReplayLevelNumber"));
    Relaunch();
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), std::nullopt);
    EXPECT_EQ(PlayerData::LevelNumber(), 3);
}

TEST_F(PlayerDataTest, StoredValuesAreReadByTheRulesOfEachKey) {
    struct Case {
        const char* key;
        std::variant<int, std::string> stored;
        std::function<void()> check;
    };
    // Levels below 1 read as 1, but 51 is not capped. A switch is on only at exactly 1, so 2 and
    // -1 both mean off. Bird names must match in case, and one that matches nothing gives the
    // pigeon. RateUsResult passes the stored number through, 7 included.
    const std::vector<Case> cases = {
        {"LevelNumber", 0, [] { EXPECT_EQ(PlayerData::MaxLevelNumber(), 1); }},
        {"LevelNumber", -3, [] { EXPECT_EQ(PlayerData::MaxLevelNumber(), 1); }},
        {"LevelNumber", 51, [] { EXPECT_EQ(PlayerData::LevelNumber(), 51); }},
        {"Sound", 2, [] { EXPECT_FALSE(PlayerData::SoundEnabled()); }},
        {"Sound", 0, [] { EXPECT_FALSE(PlayerData::SoundEnabled()); }},
        {"Music", 1, [] { EXPECT_TRUE(PlayerData::MusicEnabled()); }},
        {"Haptics", -1, [] { EXPECT_FALSE(PlayerData::HapticsEnabled()); }},
        {"SelectedBird", std::string("Crow"),
         [] { EXPECT_EQ(PlayerData::SelectedBird(), Bird::Crow); }},
        {"SelectedBird", std::string("crow"),
         [] { EXPECT_EQ(PlayerData::SelectedBird(), Bird::Pigeon); }},
        {"SelectedBird", std::string(""),
         [] { EXPECT_EQ(PlayerData::SelectedBird(), Bird::Pigeon); }},
        {"RateUsResult", 3, [] { EXPECT_EQ(PlayerData::RateUsResult(), RateUsResult::Rejected); }},
        {"RateUsResult", 7, [] { EXPECT_EQ(int(PlayerData::RateUsResult()), 7); }},
        {"ReplayLevelNumber", 9, [] { EXPECT_EQ(PlayerData::ReplayLevelNumber(), 9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // An empty store for each case, so the key under test is the only one present and a log
        // line could come from nothing else.
        brimble::engine::MemoryPreferenceStore memory;
        PreferenceStore::SetInstance(&memory);
        PlayerData::SetReplayLevelNumber(std::nullopt);
        // The type held by the variant picks the setter, because a key stored with the wrong type
        // would read as its default.
        if (const int* n = std::get_if<int>(&c.stored))
            memory.SetInt(c.key, *n);
        else
            memory.SetText(c.key, std::get<std::string>(c.stored));
        LogCapture log;
        PlayerData::Load();
        c.check();
        EXPECT_TRUE(log.Lines().empty()) << "these are ordinary values, nothing to report";
    }
}

TEST_F(PlayerDataTest, AValueOfTheWrongTypeReadsAsItsDefaultWithOneLogLine) {
    store->SetText("Coins", "100");
    store->SetInt("SelectedBird", 2);
    store->SetInt("Birds", 5);
    // Converting this text to a number would switch the sound off; the default, on, shows that it
    // is not converted.
    store->SetText("Sound", "0");
    store->SetText("ReplayLevelNumber", "4");
    // Differs from the stored 4 and from no value at all, so the check below can tell "untouched"
    // from both "read" and "cleared".
    PlayerData::SetReplayLevelNumber(8);
    LogCapture log;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Coins(), -1);
    EXPECT_EQ(PlayerData::SelectedBird(), Bird::Pigeon);
    EXPECT_EQ(Owned(), (std::vector<BirdLevelData>{{Bird::Pigeon, 1}}));
    EXPECT_TRUE(PlayerData::SoundEnabled());
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), 8)
        << "an unreadable replay level is absent: untouched";
    // One line for each of the five keys stored with the wrong type.
    EXPECT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Count("\"Coins\" is stored as a text"), 1);
}

TEST_F(PlayerDataTest, BadBirdsTextsFallBackQuietlyButSayWhy) {
    const struct {
        const char* text;
        // The valid entries in stored order. The first listing of a bird wins, so Toucan at level
        // 1 and later at level 5 stays at 1. A level that is missing or outside the int range
        // reads as 1, and if no entry is valid the pigeon at level 1 is owned.
        std::vector<BirdLevelData> owned;
        // Counts kinds of fault, not entries: the birds 3, 8, 3, 0, 8, 3 without levels give three
        // lines, for the unknown 8, the repeated 3 and the missing levels. Having no valid entry
        // left adds a line, so 9, "Crow" and 7 give two on their own but one when a valid Toucan
        // is among them.
        int logLines;
    } cases[] = {
        {"", {{Bird::Pigeon, 1}}, 1},
        {"not json", {{Bird::Pigeon, 1}}, 1},
        {"[]", {{Bird::Pigeon, 1}}, 1},
        {R"({"entries":5})", {{Bird::Pigeon, 1}}, 1},
        {R"({"birds":[{"bird":2,"level":1}]})", {{Bird::Pigeon, 1}}, 1},
        // Owning no bird at all is as broken as a text that is not JSON.
        {R"({"entries":[]})", {{Bird::Pigeon, 1}}, 1},
        {R"({"entries":[{"bird":9,"level":1},{"bird":"Crow"},7]})", {{Bird::Pigeon, 1}}, 2},
        // One line for each kind of fault, however many entries have it.
        {R"({"entries":[{"bird":9,"level":1},{"bird":3,"level":1},{"bird":"Crow"},7,{"bird":-1}]})",
         {{Bird::Toucan, 1}},
         1},
        {R"({"entries":[{"bird":3,"level":1},{"bird":0,"level":1},{"bird":3,"level":5}]})",
         {{Bird::Toucan, 1}, {Bird::Pigeon, 1}},
         1},
        {R"({"entries":[{"bird":3},{"bird":8},{"bird":3},{"bird":0},{"bird":8},{"bird":3}]})",
         {{Bird::Toucan, 1}, {Bird::Pigeon, 1}},
         3},
        {R"({"entries":[{"bird":1}]})", {{Bird::Crow, 1}}, 1},
        {R"({"entries":[{"bird":1,"level":4}]})", {{Bird::Crow, 4}}, 0},
        // Past the int range, where a signed read would wrap: refused, not wrapped.
        {R"({"entries":[{"bird":1,"level":18446744073709551615}]})", {{Bird::Crow, 1}}, 1},
        {R"({"entries":[{"bird":1,"level":2147483648}]})", {{Bird::Crow, 1}}, 1},
        {R"({"entries":[{"bird":1,"level":-2147483649}]})", {{Bird::Crow, 1}}, 1},
        {R"({"entries":[{"bird":18446744073709551615,"level":1},{"bird":2}]})",
         {{Bird::Seagull, 1}},
         2},
    };
    // The largest number in the cases is 2^64 - 1, which a wrapping signed read would turn into
    // -1; 2147483648 is one past the largest int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Replaces the text in the store that is already open; Load then has to discard the birds
        // of the previous case.
        store->SetText("Birds", c.text);
        LogCapture log;
        PlayerData::Load();
        EXPECT_EQ(Owned(), c.owned);
        EXPECT_EQ(int(log.Lines().size()), c.logLines);
    }
}

TEST_F(PlayerDataTest, AHugeDamagedBirdsTextLogsOneLinePerKindOfFaultAndSavesBackClean) {
    // The only entry without a level, which accounts for the third kind of fault counted below.
    std::string text = R"({"entries":[{"bird":2})";
    // Each pass adds one unknown bird and one repeat of bird 2, making 500001 entries with the
    // first.
    for (int i = 0; i < 250000; ++i) text += R"(,{"bird":99,"level":1},{"bird":2,"level":1})";
    text += "]}";
    store->SetText("Birds", text);
    LogCapture log;
    PlayerData::Load();
    EXPECT_EQ(Owned(), (std::vector<BirdLevelData>{{Bird::Seagull, 1}}));
    EXPECT_EQ(log.Lines().size(), 3u) << "no bird, listed before, no level";
    // Entries are numbered from 0: entry 0 is the valid bird 2, so the first 99 is entry 1.
    EXPECT_EQ(log.Count("250000 entries name no bird (the first: entry 1, 99)"), 1);
    EXPECT_EQ(log.Count("250000 entries name a bird listed before"), 1);
    // Saving writes the repaired list over the damaged text, so the faults are not met again at
    // the next load.
    PlayerData::Save();
    EXPECT_EQ(store->GetText("Birds"), R"({"entries":[{"bird":2,"level":1}]})");

    store->SetText("Birds", R"({"entries":[{"bird":99},{"bird":-1}]})");
    PlayerData::Load();
    PlayerData::Save();
    EXPECT_EQ(store->GetText("Birds"), R"({"entries":[{"bird":0,"level":1}]})")
        << "every entry invalid: the pigeon alone";
}

TEST_F(PlayerDataTest, IncreaseLevelClearsAReplayOrAdvancesWithoutCap) {
    store->SetInt("LevelNumber", 7);
    PlayerData::Load();
    // No replay is set, so this advances the highest level from 7 to 8.
    PlayerData::IncreaseLevel();
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 8);
    PlayerData::SetReplayLevelNumber(20);
    EXPECT_EQ(PlayerData::LevelNumber(), 20);
    // With a replay set, the call only ends it: the highest level stays at 8 and becomes neither 9
    // nor 21.
    PlayerData::IncreaseLevel();
    EXPECT_EQ(PlayerData::ReplayLevelNumber(), std::nullopt);
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 8);

    // The replay is already cleared, so the next increase advances. It starts from
    // ConfigProvider's MaxLevelNumber, 50, to show that the stored level may pass it.
    store->SetInt("LevelNumber", 50);
    PlayerData::Load();
    PlayerData::IncreaseLevel();
    EXPECT_EQ(PlayerData::MaxLevelNumber(), 51);
}

}  // namespace
