#pragma once

#include <set>
#include <string>
#include <string_view>

namespace brimble::engine {

/// A picture id interned once for the launch: equal ids have equal handles, so code that
/// checks every frame whether a picture changed compares one pointer instead of a text. Making
/// a handle looks the id up in the installed `PictureTable` (and stores a new one); copying and
/// comparing cost nothing.
class PictureHandle {
  public:
    /// The empty id (draws nothing).
    PictureHandle() = default;
    /// The handle of `id`; main thread only, like the rest of the engine. Throws
    /// `ServiceNotInstalledError` outside a service context, except for the empty id.
    static PictureHandle Of(std::string_view id);

    const std::string& Id() const;
    bool operator==(const PictureHandle&) const = default;

  private:
    explicit PictureHandle(const std::string* id) : _id(id) {}
    const std::string* _id = nullptr;
};

/// The ids behind the handles. The service context owns the table of a launch and removes it
/// after the engine is gone, so no handle outlives the text it points at.
class PictureTable {
  public:
    /// The installed table; throws `ServiceNotInstalledError` when there is none.
    static PictureTable& Instance();

    /// The one stored copy of `id`; its address never changes while the table lives.
    const std::string* Intern(std::string_view id);

  private:
    // Nodes of a set never move.
    std::set<std::string, std::less<>> _ids;
};

}  // namespace brimble::engine
