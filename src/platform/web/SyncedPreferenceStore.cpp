/*
 * Copies the folder after the SQLite flush, even a failed one, and returns SQLite's result.
 */
#include "platform/web/SyncedPreferenceStore.h"

#include "platform/web/BrowserStorage.h"

namespace brimble::platform::web {

bool SyncedPreferenceStore::Flush() {
    const bool written = SqlitePreferenceStore::Flush();
    BrowserStorage::Save();
    return written;
}

}  // namespace brimble::platform::web
