/*
 * Writes preference rows through SQLite alone, as a lower bound to hold a real save against. The
 * constructor opens the file, sets the journal mode and table and prepares one statement; Write
 * then reuses that statement for each row inside a single transaction.
 */
#include "floors/BareSqliteSave.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brimble::bench::floors {

BareSqliteSave::BareSqliteSave(const std::filesystem::path& file) {
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA journal_size_limit=65536; "
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
        "CHECK (type IN ('int','text')), value NOT NULL);";
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK ||
        sqlite3_exec(_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                           -1, &_upsert, nullptr) != SQLITE_OK) {
        // The message must be copied before the handle is closed, since SQLite owns its text. A
        // failed open can still leave a handle.
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        // A throwing constructor gets no destructor call, so both are released here; finalizing a
        // null statement does nothing.
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
        throw std::runtime_error("bare SQLite floor: " + file.string() + ": " + reason);
    }
}

BareSqliteSave::~BareSqliteSave() {
    // The statement goes first, as sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(_upsert);
    sqlite3_close(_db);
}

bool BareSqliteSave::Write(const std::vector<PrefRow>& rows) {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    for (const PrefRow& row : rows) {
        // SQLITE_STATIC makes SQLite read the row's own bytes, so `rows` must stay unchanged until
        // the step is done.
        sqlite3_bind_text(_upsert, 1, row.key.data(), int(row.key.size()), SQLITE_STATIC);
        if (row.isText) {
            sqlite3_bind_text(_upsert, 2, "text", 4, SQLITE_STATIC);
            sqlite3_bind_text(_upsert, 3, row.text.data(), int(row.text.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_text(_upsert, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(_upsert, 3, row.number);
        }
        const int rc = sqlite3_step(_upsert);
        // Needed before the next row can be bound, and done before a rollback too.
        sqlite3_reset(_upsert);
        if (rc != SQLITE_DONE) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // A save that keeps its journal small copies it into the file after each commit.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return true;
}

}  // namespace brimble::bench::floors
