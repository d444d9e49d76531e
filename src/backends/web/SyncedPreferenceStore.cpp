/*
 * Writes the database before the folder is copied; the result reports only the database's flush.
 */
#include "backends/web/SyncedPreferenceStore.h"

#include "backends/web/BrowserStorage.h"

namespace brimble::engine::web {

bool SyncedPreferenceStore::Flush() {
    const bool written = SqlitePreferenceStore::Flush();
    BrowserStorage::Save();
    return written;
}

}  // namespace brimble::engine::web
