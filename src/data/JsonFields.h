#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Enums.h"
#include "engine/core/ContentError.h"
#include "engine/core/Math.h"

namespace brimble::data {

/// Reads the fields of one JSON object of an authored record. A missing field gives the
/// fallback; a field of the wrong type, an unknown enum name or an unknown field throws
/// ContentError with the file and the field (nested fields as "people[2].walking").
/// Members whose name starts with "_" are notes for the authors and are ignored.
class JsonFields {
  public:
    JsonFields(const nlohmann::json& object, std::string file, std::string prefix = {});

    float Float(std::string_view name, float fallback);
    /// As Float, and a value outside [minimum, maximum] throws too.
    float Float(std::string_view name, float fallback, float minimum, float maximum);
    int Int(std::string_view name, int fallback);
    /// As Int, and a value below `minimum` (or above `maximum`) throws too.
    int Int(std::string_view name, int fallback, int minimum,
            int maximum = std::numeric_limits<int>::max());
    /// A vector {x, y} of numbers within [-limit, limit].
    engine::Vec2 Vector(std::string_view name, engine::Vec2 fallback, float limit);
    /// The array at `name`, or null when the field is absent.
    const nlohmann::json* Array(std::string_view name);
    template <NamedEnum E>
    E Enum(std::string_view name, E fallback) {
        const nlohmann::json* value = Take(name);
        if (!value) return fallback;
        if (!value->is_string()) Fail(name, "expected a name in quotes");
        if (auto parsed = TryParse<E>(value->get<std::string>())) return *parsed;
        Fail(name, "\"" + value->get<std::string>() + "\" is not one of the known names");
    }
    /// `value` as an int: nothing when it is not a whole number or lies outside the int range
    /// (a number above 2^63 included, which a signed read would wrap negative).
    static std::optional<int> IntOf(const nlohmann::json& value);
    /// Throws for any member that no read asked for (a misspelt field would else be ignored).
    void RejectUnknown() const;

    const std::string& File() const { return _file; }
    std::string FieldName(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, const std::string& reason) const;

  private:
    const nlohmann::json* Take(std::string_view name);

    const nlohmann::json& _object;
    std::string _file;
    std::string _prefix;
    std::vector<std::string> _read;
};

}  // namespace brimble::data
