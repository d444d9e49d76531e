#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brimble::engine {

int RegularFile::Open(const std::filesystem::path& path, int flags, std::string& error,
                      mode_t mode) {
    // O_NONBLOCK: opening a pipe with no writer (or for writing, no reader) returns at once.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return -1;
    }
    // Reads and writes of a regular file never wait anyway; clear the flag for plainness.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> RegularFile::ReadAtMost(const std::filesystem::path& path,
                                                   std::size_t limit, std::string& error) {
    const int fd = Open(path, O_RDONLY, error);
    if (fd < 0) return std::nullopt;
    std::string text;
    char block[4096];
    // One byte past the limit tells a file that is too large, whatever its size said.
    while (text.size() <= limit) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(block, std::size_t(got));
    }
    ::close(fd);
    if (text.size() > limit) {
        error = "larger than " + std::to_string(limit) + " bytes";
        return std::nullopt;
    }
    return text;
}

}  // namespace brimble::engine
