/*
 * Reads typed fields out of one JSON object and turns a mistake into a ContentError naming the
 * file and the field's path. The typed reads go through Take, which notes the name and looks up
 * the value; the bounded Float and Int build on the unbounded ones. RejectUnknown compares the
 * object's keys with the noted names, so it must come after the last read.
 */
#include "data/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brimble::data {

// Only a reference to `object` is kept, so the JSON must outlive this reader.
JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string prefix)
    : _object(object), _file(std::move(file)), _prefix(std::move(prefix)) {
    if (!_object.is_object())
        throw engine::ContentError(_file, _prefix, "expected an object { ... }");
}

std::string JsonFields::FieldName(std::string_view name) const {
    return _prefix.empty() ? std::string(name) : _prefix + "." + std::string(name);
}

void JsonFields::Fail(std::string_view name, const std::string& reason) const {
    throw engine::ContentError(_file, FieldName(name), reason);
}

const nlohmann::json* JsonFields::Take(std::string_view name) {
    // Noted before the lookup, and whether or not the field is present.
    _read.emplace_back(name);
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
}

float JsonFields::Float(std::string_view name, float fallback) {
    const nlohmann::json* value = Take(name);
    if (!value) return fallback;
    if (!value->is_number()) Fail(name, "expected a number");
    const double number = value->get<double>();
    // Tested as a double, before narrowing: 1e39 is a valid double but too large for a float.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        Fail(name, "the number is out of range");
    return float(number);
}

int JsonFields::Int(std::string_view name, int fallback) {
    const nlohmann::json* value = Take(name);
    if (!value) return fallback;
    // Checked apart from IntOf, which gives nothing for both faults, so that the message can tell
    // them apart. 2.0 fails here, 3000000000 fails below.
    if (!value->is_number_integer()) Fail(name, "expected a whole number");
    const std::optional<int> number = IntOf(*value);
    if (!number) Fail(name, "the number is out of range");
    return *number;
}

namespace {
std::string Text(float number) {
    std::string text = std::to_string(number);
    // to_string writes six decimals: "0.500000" becomes "0.5". For "100.000000" the trimming stops
    // at the point, which the next step drops, leaving "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}
}  // namespace

float JsonFields::Float(std::string_view name, float fallback, float minimum, float maximum) {
    const float number = Float(name, fallback);
    // The fallback is tested too, so it must itself lie within the bounds.
    if (number < minimum || number > maximum)
        Fail(name, "must be from " + Text(minimum) + " to " + Text(maximum));
    return number;
}

int JsonFields::Int(std::string_view name, int fallback, int minimum, int maximum) {
    const int number = Int(name, fallback);
    // The largest int is the default maximum and means no upper limit, so the message leaves it
    // out.
    if (maximum == std::numeric_limits<int>::max() && number < minimum)
        Fail(name, "must be " + std::to_string(minimum) + " or more");
    if (number < minimum || number > maximum)
        Fail(name, "must be from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    return number;
}

std::optional<int> JsonFields::IntOf(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

engine::Vec2 JsonFields::Vector(std::string_view name, engine::Vec2 fallback, float limit) {
    const nlohmann::json* value = Take(name);
    if (!value) return fallback;
    // The nested reader takes the field's full name as its prefix, so a bad x in "impulse" is
    // reported as "impulse.x".
    JsonFields inner(*value, _file, FieldName(name));
    engine::Vec2 v{inner.Float("x", fallback.x, -limit, limit),
                   inner.Float("y", fallback.y, -limit, limit)};
    // The outer reader checks only its own keys, so a stray member inside the vector has to be
    // caught here.
    inner.RejectUnknown();
    return v;
}

const nlohmann::json* JsonFields::Array(std::string_view name) {
    const nlohmann::json* value = Take(name);
    if (value && !value->is_array()) Fail(name, "expected a list [ ... ]");
    return value;
}

void JsonFields::RejectUnknown() const {
    for (const auto& [key, value] : _object.items()) {
        // The empty test must come first, as front() needs at least one character.
        if (!key.empty() && key.front() == '_') continue;
        if (std::find(_read.begin(), _read.end(), key) == _read.end())
            Fail(key, "unknown field (notes for authors start with \"_\")");
    }
}

}  // namespace brimble::data
