#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brimble::engine {

/// The type a preference value was stored with. Reading a value as the other type finds
/// nothing: the caller gets its fallback.
enum class PreferenceType { Int, Text };

/// The device's key-value preference store: ints and texts under string keys. `Set...` and
/// `DeleteKey` change the values in memory only; `Flush` makes them permanent. One instance
/// for the process (`Instance`), installed by the application before the player data loads.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    /// The installed store; an in-memory one until the application installs another.
    static PreferenceStore& Instance();
    /// Installs `store` (not owned; it must outlive its use). Null uninstalls it; `Instance` then
    /// throws `ServiceNotInstalledError`.
    static void SetInstance(PreferenceStore* store);

    /// The int at `key`; `fallback` when the key is absent or holds a text.
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    /// The text at `key`; `fallback` when the key is absent or holds an int.
    virtual std::string GetText(std::string_view key, std::string_view fallback = {}) const = 0;
    /// True when `key` holds a value of either type.
    virtual bool HasKey(std::string_view key) const = 0;
    /// The type of the value at `key`, or nothing when the key is absent.
    virtual std::optional<PreferenceType> TypeOf(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;
    /// Removes `key`; an absent key is no error.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Writes every value to permanent storage. Returns false when that failed; the store has
    /// then logged why, keeps the values in memory and tries again at the next flush. Never
    /// throws.
    virtual bool Flush() = 0;
};

}  // namespace brimble::engine
