/*
 * Takes an exclusive flock on the lock file for the object's lifetime; the constructor leaves
 * either an open descriptor or a reason in `_problem`, and the destructor closes what it holds.
 */
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brimble::engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / FileName;
    // Never follow a link or wait on a pipe someone left in the lock's place.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        _problem = "cannot use the data folder " + dir.string() + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        _problem = "cannot use the data folder " + dir.string() + ": " + file.string() +
                   " is not a regular file";
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, and the message below depends on telling a held lock from other
        // failures.
        const int error = errno;
        ::close(fd);
        _problem =
            error == EWOULDBLOCK
                ? "Brimble is already running with the data folder " + dir.string()
                : "cannot lock the data folder " + dir.string() + ": " + std::strerror(error);
        return;
    }
    _fd = fd;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor gives up the lock; the file itself stays for the next run.
    if (_fd >= 0) ::close(_fd);
}

}  // namespace brimble::engine
