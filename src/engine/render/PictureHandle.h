#pragma once

#include <string>
#include <string_view>

namespace brimble::engine {

/// A picture id interned once for the process: equal ids have equal handles, so code that
/// checks every frame whether a picture changed compares one pointer instead of a text. Making
/// a handle looks the id up (and stores a new one); copying and comparing cost nothing.
class PictureHandle {
  public:
    /// The empty id (draws nothing).
    PictureHandle() = default;
    /// The handle of `id`; main thread only, like the rest of the engine.
    static PictureHandle Of(std::string_view id);

    const std::string& Id() const;
    bool operator==(const PictureHandle&) const = default;

  private:
    explicit PictureHandle(const std::string* id) : _id(id) {}
    const std::string* _id = nullptr;
};

}  // namespace brimble::engine
