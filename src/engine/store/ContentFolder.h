#pragma once

#include <filesystem>

#include "engine/store/ContentSource.h"

namespace brimble::engine {

/// Content that is the files below a folder: `Read("Config/Bomb.json")` reads
/// `<root>/Config/Bomb.json`.
class ContentFolder : public ContentSource {
  public:
    explicit ContentFolder(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    std::optional<std::string> Read(std::string_view file) const override;
    std::string NameOf(std::string_view file) const override;

  private:
    std::filesystem::path _root;
};

}  // namespace brimble::engine
