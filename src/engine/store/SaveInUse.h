#pragma once

#include <filesystem>
#include <stdexcept>

namespace brimble::engine {

/// Thrown when the launch finds the saved game held by another program: its progress cannot
/// be read, and playing on would look like a first start and save nothing.
class SaveInUse : public std::runtime_error {
  public:
    explicit SaveInUse(const std::filesystem::path& file)
        : std::runtime_error("the saved game " + file.string() +
                             " is in use by another program; close it and start again") {}
};

}  // namespace brimble::engine
