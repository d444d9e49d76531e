#include "engine/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"

namespace brimble::engine {

namespace {

// Long enough to ride out another process's short write, short enough not to freeze a save.
constexpr int kBusyTimeoutMs = 200;
// At launch the progress is worth a longer wait: a backup or another tool may be reading it.
constexpr int kOpenBusyTimeoutMs = 2000;
// Once its frames are in the database the write-ahead log starts again from its beginning and
// is cut to this size: a few saves' worth, kept so that a save on a full disk still has room.
constexpr const char* kJournalLimit = "PRAGMA journal_size_limit=65536";

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Only these mean the file itself is bad; a lock, a full disk or a missing right is not the
// file's fault and must never get the player's file moved away.
bool MeansUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Another connection is at work on the file: reading it around the locks could see a torn state.
bool MeansLocked(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs `sql` and calls `row` for every result row. Returns the SQLite result code.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (row) row(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// False only when `path` is known not to exist: a folder that cannot be searched or a loop of
// links may hide the player's file, which must then never be created over.
bool MayExist(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    return status.type() != std::filesystem::file_type::not_found;
}

// The file as a read-only "immutable" URI, every byte that is not plainly safe %-escaped.
std::string ImmutableUri(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char ch : file.string()) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              std::size_t(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

// SQLite's quick integrity check; a sound file gives SQLITE_OK and the verdict "ok".
int QuickCheck(sqlite3* db, std::string& verdict) {
    return Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = ColumnText(s, 0);
    });
}

}  // namespace

std::filesystem::path SqlitePreferenceStore::FileIn(const std::filesystem::path& dataDir) {
    return dataDir / "prefs.sqlite";
}

std::filesystem::path SqlitePreferenceStore::DefaultFile() {
    return FileIn(AppPaths::DataDir());
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    [[maybe_unused]] const auto status = std::filesystem::status(_file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        Log::Error("Preferences: cannot reach " + _file.string() + " (" + ec.message() +
                   "); settings and progress are kept in memory only for now");
        return;
    }
    OpenResult result = Open(true);
    if (result == OpenResult::Unreadable) {
        Close();
        MoveAside();
        result = _movedAsideTo.empty() ? OpenResult::Failed : Open(false);
    } else if (result == OpenResult::CannotWrite) {
        Close();
        if (LoadReadOnly()) {
            Log::Warning("Preferences: " + _file.string() +
                         " can only be read for now; progress is loaded and each save tries "
                         "again to write it");
            return;
        }
    }
    if (result == OpenResult::InUse) {
        Close();
        _inUse = true;
        Log::Error("Preferences: " + _file.string() +
                   " is in use by another program; it is left untouched");
        return;
    }
    if (result != OpenResult::Opened) {
        Close();
        Log::Error("Preferences: cannot open " + _file.string() +
                   "; settings and progress are kept in memory only for now");
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    Close();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Open(bool loadRows) {
    const bool existed = MayExist(_file);
    int rc =
        sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return existed ? OpenResult::Unreadable : OpenResult::Failed;
    sqlite3_busy_timeout(_db, loadRows ? kOpenBusyTimeoutMs : kBusyTimeoutMs);

    std::string check;
    rc = QuickCheck(_db, check);
    if (rc != SQLITE_OK) return Failure(rc);
    if (check != "ok") return OpenResult::Unreadable;
    if (!CheckSchema()) return OpenResult::Unreadable;

    // journal_mode answers with the mode in force; a file system without WAL support keeps
    // the rollback journal, which is still atomic.
    rc = Query(_db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK) rc = Query(_db, "PRAGMA synchronous=FULL");
    if (rc == SQLITE_OK) rc = Query(_db, kJournalLimit);
    if (rc == SQLITE_OK)
        rc = Query(_db,
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type "
                   "TEXT NOT NULL CHECK (type IN ('int','text')), value NOT NULL)");
    if (rc != SQLITE_OK) return Failure(rc);
    if (loadRows && !LoadRows()) return OpenResult::Unreadable;
    if (!Prepare()) return OpenResult::Failed;
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    // A log left large by an older build is cut back at the first save.
    EmptyJournal();
    _fileRead = true;
    return OpenResult::Opened;
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Failure(int rc) {
    if (MeansUnreadable(rc)) return OpenResult::Unreadable;
    // Anything else (a read-only folder or disk, a full disk) may still let the file be read
    // without the log's side files.
    return MeansLocked(rc) ? OpenResult::InUse : OpenResult::CannotWrite;
}

bool SqlitePreferenceStore::LoadReadOnly() {
    // Where the write-ahead log's side files cannot be made, SQLite reads the file only as
    // "immutable", which ignores a -wal file: only safe without one.
    std::filesystem::path wal = _file;
    wal += "-wal";
    std::error_code ec;
    if (std::filesystem::file_size(wal, ec) > 0 && !ec) return false;
    std::string check;
    const bool loaded =
        sqlite3_open_v2(ImmutableUri(_file).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK &&
        QuickCheck(_db, check) == SQLITE_OK && check == "ok" && CheckSchema() && LoadRows();
    Close();
    _fileRead = loaded;
    return loaded;
}

bool SqlitePreferenceStore::CheckSchema() {
    int tables = 0;
    bool hasPrefs = false;
    if (Query(_db, "SELECT name FROM sqlite_master", [&](sqlite3_stmt* s) {
            ++tables;
            hasPrefs = hasPrefs || ColumnText(s, 0) == "prefs";
        }) != SQLITE_OK)
        return false;
    if (!hasPrefs) return tables == 0;  // a new, empty file is ours to set up
    std::vector<std::string> columns;
    if (Query(_db, "PRAGMA table_info(prefs)",
              [&](sqlite3_stmt* s) { columns.push_back(ColumnText(s, 1)); }) != SQLITE_OK)
        return false;
    return columns == std::vector<std::string>{"key", "type", "value"};
}

bool SqlitePreferenceStore::LoadRows() {
    Values values;
    int skipped = 0;
    const int rc = Query(_db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* s) {
        const std::string key = ColumnText(s, 0);
        const std::string type = ColumnText(s, 1);
        if (type == "text") {
            values.insert_or_assign(key, ColumnText(s, 2));
            return;
        }
        const sqlite3_int64 number = sqlite3_column_int64(s, 2);
        if (type == "int" && sqlite3_column_type(s, 2) == SQLITE_INTEGER &&
            number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            values.insert_or_assign(key, int(number));
            return;
        }
        ++skipped;
    });
    if (rc != SQLITE_OK) return false;
    if (skipped > 0)
        Log::Warning("Preferences: ignored " + std::to_string(skipped) +
                     " stored value(s) that are not an int or a text as their row says");
    ReplaceAll(std::move(values));
    return true;
}

bool SqlitePreferenceStore::Prepare() {
    return sqlite3_prepare_v2(_db,
                              "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                              -1, &_upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr) ==
               SQLITE_OK;
}

void SqlitePreferenceStore::Close() {
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

void SqlitePreferenceStore::MoveAside() {
    std::filesystem::path target = _file;
    target += ".unreadable-" + UtcStamp();
    for (int n = 2; MayExist(target); ++n) {
        target = _file;
        target += ".unreadable-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(_file, target, ec);
    if (ec) {
        Log::Error("Preferences: " + _file.string() +
                   " is unreadable and could not be moved aside (" + ec.message() +
                   "); it is left untouched");
        return;
    }
    // The journal files belong to the old database; keep them beside it for anyone recovering it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = _file;
        side += suffix;
        if (!MayExist(side)) continue;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::filesystem::rename(side, sideTarget, ec);
    }
    _movedAsideTo = target;
    Log::Warning("Preferences: " + _file.string() +
                 " is not a readable preferences database; moved it to " + target.string() +
                 " and started with empty preferences");
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    if (TypeOf(key) == PreferenceType::Int && GetInt(key) == value) return;
    MarkChanged(key, false);
    MemoryPreferenceStore::SetInt(key, value);
}

void SqlitePreferenceStore::SetText(std::string_view key, std::string_view value) {
    if (TypeOf(key) == PreferenceType::Text && GetText(key) == value) return;
    MarkChanged(key, false);
    MemoryPreferenceStore::SetText(key, value);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    MarkChanged(key, true);
    MemoryPreferenceStore::DeleteKey(key);
}

void SqlitePreferenceStore::MarkChanged(std::string_view key, bool deleted) {
    std::string name(key);
    if (deleted) {
        _written.erase(name);
        _deleted.insert(std::move(name));
    } else {
        _deleted.erase(name);
        _written.insert(std::move(name));
    }
}

bool SqlitePreferenceStore::Flush() {
    // A file we could not read at start may still hold the player's progress: never write over it.
    if (!_db && (_fileRead || !MayExist(_file)) && Open(false) != OpenResult::Opened) Close();
    if (!_db) {
        Log::Error("Preferences not saved: " + _file.string() +
                   (_fileRead ? " cannot be opened for writing; they stay in memory and the next "
                                "save tries again"
                              : " is not open"));
        return false;
    }
    if (WriteAll()) {
        _deleted.clear();
        _written.clear();
        EmptyJournal();
        return true;
    }
    const std::string reason = sqlite3_errmsg(_db);
    const int rc = sqlite3_errcode(_db);
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // SQLite keeps a connection read-only once it opened it so; the next save opens afresh,
    // when the file may be writable again.
    if ((rc & 0xff) == SQLITE_READONLY) Close();
    Log::Error("Preferences not saved to " + _file.string() + " (" + reason +
               "); they stay in memory and the next save tries again");
    return false;
}

bool SqlitePreferenceStore::WriteAll() {
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    auto run = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    };
    for (const std::string& key : _deleted) {
        sqlite3_bind_text(_delete, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (!run(_delete)) return false;
    }
    // Only what changed: rows of other programs, and the game's unchanged ones, stay as they are.
    for (const std::string& key : _written) {
        const auto found = All().find(key);
        if (found == All().end()) continue;
        const Value& value = found->second;
        sqlite3_bind_text(_upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_text(_upsert, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(_upsert, 3, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(_upsert, 2, "text", 4, SQLITE_STATIC);
            sqlite3_bind_text(_upsert, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (!run(_upsert)) return false;
    }
    return sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferenceStore::EmptyJournal() {
    // The save is durable once committed; this copies it into the database so that the next
    // save starts the log afresh (and cuts it to the limit). Passive: it never waits for
    // another program's reader, and what it cannot copy now goes after a later save.
    sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace brimble::engine
