/*
 * Keeps each preference as an int-or-string variant in one ordered map, so the alternative held is
 * the stored type and a key has one type at a time.
 */
#include "engine/store/MemoryPreferenceStore.h"

namespace brimble::engine {

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // get_if gives null for the other alternative, so a key holding the text "5" reads as the
    // fallback, not as 5.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

std::string MemoryPreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::optional<PreferenceType> MemoryPreferenceStore::TypeOf(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    // Relies on Value having just two alternatives: whatever is not an int is reported as text.
    return std::holds_alternative<int>(it->second) ? PreferenceType::Int : PreferenceType::Text;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces the type along with the value: a key that held a text holds an int afterwards.
    _values.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::SetText(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    // Lookup takes a string_view without building a string; erasing by iterator keeps it so.
    if (auto it = _values.find(key); it != _values.end()) _values.erase(it);
}

}  // namespace brimble::engine
