#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/AppPaths.h"

namespace brimble::testing {

/// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimble-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    /// Writes `text` to `relative` (folders created as needed); returns the file's path.
    std::filesystem::path Write(std::string_view relative, std::string_view text) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path _path;
};

/// Points the game's data folder at a temp folder for one test and back afterwards.
class TempDataDir : public TempDir {
public:
    TempDataDir() : _previous(platform::AppPaths::DataDir()) { platform::AppPaths::SetDataDir(Path()); }
    ~TempDataDir() { platform::AppPaths::SetDataDir(_previous); }

private:
    std::filesystem::path _previous;
};

/// Points the content folder at a temp folder for one test and back afterwards.
class TempContentDir : public TempDir {
public:
    TempContentDir() : _previous(platform::AppPaths::ContentDir()) {
        platform::AppPaths::SetContentDir(Path());
    }
    ~TempContentDir() { platform::AppPaths::SetContentDir(_previous); }

private:
    std::filesystem::path _previous;
};

}  // namespace brimble::testing
