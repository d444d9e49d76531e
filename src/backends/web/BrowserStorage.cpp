/*
 * Forwards to the page's script and keeps no state of its own; the script's nonzero answer means
 * that saves are kept.
 */
#include "backends/web/BrowserStorage.h"

// The page's side, in tools/web/page/library.js.
extern "C" {
int brimble_storage_kept();
void brimble_storage_save();
}

namespace brimble::engine::web {

std::filesystem::path BrowserStorage::Folder() {
    return "/save";
}

bool BrowserStorage::Kept() {
    return brimble_storage_kept() != 0;
}

void BrowserStorage::Save() {
    brimble_storage_save();
}

}  // namespace brimble::engine::web
