#pragma once

// Ways to make the disk under a preference file misbehave, for the fault tests of the store and
// of the player data. Each one is undone when it goes out of scope; each says when this machine
// cannot provide it (the test then skips and says why).

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brimble::testing {

inline std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The files in `dir` whose names start with `prefix` (e.g. "prefs.sqlite.unreadable-").
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
    return found;
}

/// A path nobody may write to while this lives. Root ignores file modes, so as root the file
/// system's immutable flag is used (ext4, xfs, btrfs); otherwise the write bits are removed.
class ReadOnlyPath {
  public:
    explicit ReadOnlyPath(std::filesystem::path path) : _path(std::move(path)) {
        if (geteuid() != 0) {
            _mode = std::filesystem::status(_path).permissions();
            std::error_code ec;
            std::filesystem::permissions(_path, WriteBits(), std::filesystem::perm_options::remove,
                                         ec);
            _applied = !ec;
            if (ec) _why = "cannot remove the write bits: " + ec.message();
            return;
        }
        _applied = SetImmutable(true);
    }
    ~ReadOnlyPath() {
        if (!_applied) return;
        if (geteuid() != 0)
            std::filesystem::permissions(_path, _mode, std::filesystem::perm_options::replace);
        else
            SetImmutable(false);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    bool Applied() const { return _applied; }
    const std::string& Why() const { return _why; }

  private:
    static std::filesystem::perms WriteBits() {
        using std::filesystem::perms;
        return perms::owner_write | perms::group_write | perms::others_write;
    }
    bool SetImmutable(bool on) {
        const int fd = open(_path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return Failed("cannot open it");
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return ok || Failed("the file system has no immutable flag here");
    }
    bool Failed(const std::string& what) {
        _why = _path.string() + ": " + what + " (" + std::strerror(errno) + ")";
        return false;
    }

    std::filesystem::path _path;
    std::filesystem::perms _mode{};
    bool _applied = false;
    std::string _why;
};

/// A small RAM disk (tmpfs) mounted on a folder of its own: fill it to the last byte, or make it
/// read-only. Mounting needs root and a kernel that lets this process mount.
class TinyDisk {
  public:
    TinyDisk(const std::filesystem::path& where, int kibibytes) : _root(where) {
        std::filesystem::create_directories(_root);
        _options = "size=" + std::to_string(kibibytes) + "k,mode=0700";
        _mounted = mount("brimble-test", _root.c_str(), "tmpfs", 0, _options.c_str()) == 0;
        if (!_mounted) _why = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
    ~TinyDisk() {
        if (_mounted) umount2(_root.c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool Mounted() const { return _mounted; }
    const std::string& Why() const { return _why; }
    const std::filesystem::path& Root() const { return _root; }

    /// Writes a filler file until the disk has no byte left.
    void Fill() {
        const int fd = open((_root / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::vector<char> block(4096, 'x');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (write(fd, block.data(), size) == ssize_t(size)) {
            }
        close(fd);
    }
    void Free() { std::filesystem::remove(_root / "filler"); }
    bool SetReadOnly(bool readOnly) {
        return mount("brimble-test", _root.c_str(), "tmpfs",
                     MS_REMOUNT | (readOnly ? MS_RDONLY : 0), _options.c_str()) == 0;
    }

  private:
    std::filesystem::path _root;
    std::string _options;
    bool _mounted = false;
    std::string _why;
};

/// Another program holding the database: a child process with its own connection runs `sql`
/// (for example "BEGIN IMMEDIATE") and keeps it until this object goes.
class LockingProcess {
  public:
    LockingProcess(const std::filesystem::path& file, const std::string& sql) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            char status =
                sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
                    ? 'y'
                    : 'n';
            (void)!write(ready[1], &status, 1);
            char byte;
            (void)!read(release[0], &byte, 1);  // returns when the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        _release = release[1];
        char status = 'n';
        _locked = read(ready[0], &status, 1) == 1 && status == 'y';
        close(ready[0]);
    }
    ~LockingProcess() { Release(); }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

    /// True once the child holds what `sql` took.
    bool Locked() const { return _locked; }
    /// Ends the child (its connection closes, the lock goes).
    void Release() {
        if (_release >= 0) close(_release);
        _release = -1;
        if (_pid > 0) waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

  private:
    pid_t _pid = -1;
    int _release = -1;
    bool _locked = false;
};

/// What another program would see in the file: rows of `sql` as "a|b|c" lines.
inline std::vector<std::string> QueryRows(const std::filesystem::path& file, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const unsigned char* t = sqlite3_column_text(stmt, c);
                    row +=
                        (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
                }
                rows.push_back(row);
            }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

}  // namespace brimble::testing
