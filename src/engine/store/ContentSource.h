#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimble::engine {

/// Where the game's authored content (records, pictures) comes from: handed by the backend
/// (`Backend::Content`), which knows where its program keeps it: a folder beside an installed
/// program or in the source tree, the files a page preloaded, a phone's package. The engine
/// never looks for content itself. Used on the main thread only.
class ContentSource {
  public:
    virtual ~ContentSource() = default;

    /// The bytes of `file`, a path below the content's root with its extension
    /// ("Config/Levels/Level7.json"); nothing when there is no such file (a folder is none).
    /// Throws ContentError, naming the file, when it is there but cannot be read.
    virtual std::optional<std::string> Read(std::string_view file) const = 0;
    /// How messages name `file`: for a folder, its path on disk.
    virtual std::string NameOf(std::string_view file) const = 0;

    /// The content the records are read from (`ResourceStore`); throws ServiceNotInstalledError
    /// when none is installed.
    static const ContentSource& Installed();

    /// Makes `source` the installed content while it lives, and the one installed before it
    /// again after; `source` must outlive it. Scopes end in the reverse order they began.
    class Scope {
      public:
        explicit Scope(const ContentSource& source);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        const ContentSource* _previous;
    };
};

}  // namespace brimble::engine
