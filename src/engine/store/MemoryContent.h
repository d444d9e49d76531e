#pragma once

#include <map>
#include <string>

#include "engine/store/ContentSource.h"

namespace brimble::engine {

/// Content held in memory, for tests and fuzzers: files by their path, named by it.
class MemoryContent : public ContentSource {
  public:
    void Put(std::string file, std::string bytes) { _files[std::move(file)] = std::move(bytes); }

    std::optional<std::string> Read(std::string_view file) const override;
    std::string NameOf(std::string_view file) const override { return std::string(file); }

  private:
    std::map<std::string, std::string, std::less<>> _files;
};

}  // namespace brimble::engine
