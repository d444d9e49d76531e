#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace brimble::engine {

/// Records read from the installed content and parsed, kept by resource path for one launch.
/// The service context owns it, so each launch (and each test) reads its own records and no
/// test has to clear anything by hand.
class RecordCache {
  public:
    /// The installed cache; throws `ServiceNotInstalledError` outside a service context.
    static RecordCache& Instance();

    /// The record kept under `path`, or null when none is (or one of another type).
    template <class Record>
    const Record* Find(std::string_view path) const {
        const auto it = _records.find(path);
        return it == _records.end() ? nullptr : std::any_cast<Record>(&it->second);
    }
    /// Keeps `record` under `path` for the launch; the reference stays valid as long.
    template <class Record>
    const Record& Keep(std::string_view path, Record record) {
        auto it = _records.insert_or_assign(std::string(path), std::any(std::move(record))).first;
        return *std::any_cast<Record>(&it->second);
    }

  private:
    std::map<std::string, std::any, std::less<>> _records;
};

}  // namespace brimble::engine
