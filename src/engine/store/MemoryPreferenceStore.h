#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace brimble::engine {

/// A preference store that lives in memory only: the default store, the store of tests, and
/// the values the SQLite store keeps between flushes. `Flush` always succeeds and keeps nothing.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const override;
    bool HasKey(std::string_view key) const override;
    std::optional<PreferenceType> TypeOf(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetText(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override { return true; }

    /// Every key with its value, in key order.
    const Values& All() const { return _values; }

  protected:
    /// Replaces every value at once (a store that loads from disk uses it).
    void ReplaceAll(Values values) { _values = std::move(values); }

  private:
    Values _values;
};

}  // namespace brimble::engine
