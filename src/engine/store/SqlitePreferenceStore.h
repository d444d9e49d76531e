#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brimble::engine {

/// The preference store of the real game: one SQLite file, by default
/// `<data dir>/prefs.sqlite`, with the table
/// `prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','text')), value NOT NULL)`
/// in WAL mode with synchronous FULL. Every row is read when the store opens; `Set...` and
/// `DeleteKey` change memory; `Flush` writes the values that changed since the last flush (and
/// removes deleted keys) in one transaction, so a crash never leaves half a save, and then
/// checkpoints the write-ahead log, which the next save starts afresh and cuts to 64 KiB: a
/// save needs a few KB of the disk, not the 4 MB a log left to grow took. Rows the game never
/// sets are left as they are on disk.
///
/// A file that is not a readable SQLite database of this schema is moved aside (same folder,
/// its name + ".unreadable-" + the UTC time, e.g. prefs.sqlite.unreadable-20261223T071500Z)
/// and the store starts empty; the old file is never deleted. A failed flush (read-only,
/// disk full, locked) logs one line, keeps the values in memory and is retried next flush.
/// A file on a read-only folder or a read-only or full disk is still loaded, and every flush
/// tries to write it again; a file whose rows could not be read at all (locked by another
/// program for two seconds at open: `InUse`, or in a folder that cannot be searched) is never
/// written over.
class SqlitePreferenceStore : public MemoryPreferenceStore {
  public:
    /// The store's file in the data folder `dataDir`: `dataDir / "prefs.sqlite"`.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);
    /// The default file: `FileIn(AppPaths::DataDir())`.
    static std::filesystem::path DefaultFile();

    /// Opens (or creates) `file` and loads its rows; creates the folder when missing.
    explicit SqlitePreferenceStore(std::filesystem::path file = DefaultFile());
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;
    /// Closes the file without flushing: unsaved changes are lost, as on a crash.
    ~SqlitePreferenceStore() override;

    void SetInt(std::string_view key, int value) override;
    void SetText(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override;

    const std::filesystem::path& File() const { return _file; }
    /// Where an unreadable file was moved at open, or empty when none was.
    const std::filesystem::path& MovedAsideTo() const { return _movedAsideTo; }
    /// True while a database connection is open (false only when even a fresh file failed).
    bool IsOpen() const { return _db != nullptr; }
    /// True when another program held the file locked all the while the store tried to read it
    /// at open: the progress is unknown, so the launch must not play on as a first start.
    bool InUse() const { return _inUse; }

  private:
    enum class OpenResult { Opened, Unreadable, CannotWrite, InUse, Failed };

    OpenResult Open(bool loadRows);
    static OpenResult Failure(int rc);
    bool LoadReadOnly();
    bool CheckSchema();
    bool LoadRows();
    bool Prepare();
    void Close();
    void MoveAside();
    bool WriteAll();
    void EmptyJournal();
    void MarkChanged(std::string_view key, bool deleted);

    std::filesystem::path _file;
    std::filesystem::path _movedAsideTo;
    // Keys changed since the last flush that landed: to write, and to remove.
    std::set<std::string, std::less<>> _written;
    std::set<std::string, std::less<>> _deleted;
    // Memory holds what the file held, so writing it back loses nothing of the player's.
    bool _fileRead = false;
    bool _inUse = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

}  // namespace brimble::engine
