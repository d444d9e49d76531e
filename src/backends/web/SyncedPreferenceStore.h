#pragma once

#include <filesystem>

#include "engine/store/SqlitePreferenceStore.h"

namespace brimble::engine::web {

/// The SQLite store in the browser's save folder: every flush is followed by a copy of the
/// folder to IndexedDB (`BrowserStorage::Save`), so a save survives a reload or a closed tab.
class SyncedPreferenceStore : public SqlitePreferenceStore {
  public:
    explicit SyncedPreferenceStore(const std::filesystem::path& file)
        : SqlitePreferenceStore(file) {}
    bool Flush() override;
};

}  // namespace brimble::engine::web
