#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/AppPaths.h"
#include "engine/store/ContentFolder.h"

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

/// Points one of the game's folders at a temp folder for one test, and back afterwards.
template <const std::filesystem::path& (*Get)(), void (*Set)(std::filesystem::path)>
class TempAppDir : public TempDir {
  public:
    TempAppDir() : _previous(Get()) { Set(Path()); }
    ~TempAppDir() { Set(_previous); }

  private:
    std::filesystem::path _previous;
};

using TempDataDir = TempAppDir<&engine::AppPaths::DataDir, &engine::AppPaths::SetDataDir>;

/// A temp folder that is the installed content for one test.
class TempContentDir : public TempDir {
  private:
    engine::ContentFolder _folder{Path()};
    engine::ContentSource::Scope _reading{_folder};
};

}  // namespace brimble::testing
