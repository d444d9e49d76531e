#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace brimble::bench::floors {

/// One stored preference: an int or a text under a key.
struct PrefRow {
    std::string key;
    bool isText = false;
    int number = 0;
    std::string text;
};

/// The floor of a save: SQLite alone, with the game's table and durability settings (WAL,
/// synchronous FULL, the journal kept to 64 KB), writing the given rows in one transaction
/// with one prepared statement, then copying the journal into the file, as a save that keeps
/// its journal small must.
class BareSqliteSave {
  public:
    /// Creates (or opens) `file`; throws std::runtime_error when SQLite cannot.
    explicit BareSqliteSave(const std::filesystem::path& file);
    ~BareSqliteSave();
    BareSqliteSave(const BareSqliteSave&) = delete;
    BareSqliteSave& operator=(const BareSqliteSave&) = delete;

    /// BEGIN IMMEDIATE, one INSERT OR REPLACE per row, COMMIT, a passive checkpoint. False
    /// when SQLite refused.
    bool Write(const std::vector<PrefRow>& rows);

  private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

}  // namespace brimble::bench::floors
