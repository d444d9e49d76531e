#include "engine/services/AnalyticsOutbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace brimble::engine {

namespace {
// The saved game shares the disk: the outbox never takes its last bytes, which a save needs.
constexpr std::uint64_t kRoomKeptForSaves = 256 * 1024;

bool Dropped(const std::filesystem::path& path, const std::string& reason) {
    Log::Warning("Analytics outbox " + path.string() + " not written (" + reason +
                 "); event dropped");
    return false;
}
}  // namespace

std::filesystem::path AnalyticsOutbox::Path() const {
    return AppPaths::DataDir() / "analytics" / _fileName;
}

bool AnalyticsOutbox::Append(const std::vector<std::string>& objects) const {
    if (objects.empty()) return true;
    const std::filesystem::path path = Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return Dropped(path, ec.message());

    std::string text;
    for (const auto& object : objects) text += object + '\n';

    std::string why;
    const int fd = RegularFile::Open(path, O_WRONLY | O_APPEND | O_CREAT, why);
    if (fd < 0) return Dropped(path, why);
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) == 0 &&
        std::uint64_t(disk.f_bavail) * disk.f_frsize < kRoomKeptForSaves + text.size()) {
        ::close(fd);
        // Said once while it lasts: a long session would else log every event.
        if (std::exchange(_saidNearlyFull, true)) return false;
        return Dropped(path, "the disk is nearly full; its room is kept for the saved game");
    }
    _saidNearlyFull = false;
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    const ssize_t written = ::write(fd, text.data(), text.size());
    const int writeError = errno;
    bool ok = written == ssize_t(text.size());
    if (!ok && written > 0 && sized) {
        // A full disk took part of the text: cut it off so that no reader meets half a line.
        [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
    }
    ::close(fd);
    if (!ok) return Dropped(path, written < 0 ? std::strerror(writeError) : "disk full");
    return true;
}

}  // namespace brimble::engine
