#pragma once

#include <filesystem>
#include <string>

namespace brimble::engine {

/// One program at a time on a data folder: two copies saving into one folder would put back
/// each other's progress. The lock is an advisory lock (flock) on `<dir>/brimble.lock`, held
/// while this object lives and let go by the system however the process ends. A second
/// program that finds it held changes nothing in the folder.
class DataFolderLock {
  public:
    static constexpr const char* FileName = "brimble.lock";

    /// Tries once to take the lock of the folder `dir` (which must exist); never waits.
    explicit DataFolderLock(const std::filesystem::path& dir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Owned() const { return _fd >= 0; }
    /// Why the lock is not owned, as a sentence for the player; empty when it is.
    const std::string& Problem() const { return _problem; }

  private:
    int _fd = -1;
    std::string _problem;
};

}  // namespace brimble::engine
