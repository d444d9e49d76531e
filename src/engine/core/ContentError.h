#pragma once

#include <stdexcept>
#include <string>

namespace brimble::engine {

/// A defect of the shipped content (an authored record that is not JSON, a field of the wrong
/// type, an unknown enum name). Thrown by the loaders, caught once at start-up, where the
/// message names the file and the field.
class ContentError : public std::runtime_error {
  public:
    /// `field` may be empty when the whole file is at fault (for example not JSON at all).
    ContentError(std::string file, std::string field, std::string reason)
        : std::runtime_error(Compose(file, field, reason)),
          _file(std::move(file)),
          _field(std::move(field)),
          _reason(std::move(reason)) {}

    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }
    const std::string& Reason() const { return _reason; }

  private:
    static std::string Compose(const std::string& file, const std::string& field,
                               const std::string& reason) {
        std::string text = "content error in " + file;
        if (!field.empty()) text += ", field \"" + field + "\"";
        return text + ": " + reason;
    }

    std::string _file;
    std::string _field;
    std::string _reason;
};

}  // namespace brimble::engine
