#pragma once

#include <filesystem>

namespace brimble::engine::web {

/// The page's save folder, kept in the browser's IndexedDB (Emscripten's IDBFS). The page's
/// start-up script (tools/web/page/storage.js) mounts it and reads it back before main() runs;
/// everything the game writes there lives in memory until `Save` copies it to IndexedDB, which
/// the browser does asynchronously. When the browser refuses storage (private browsing, no
/// quota) the folder is memory only and `Kept` is false.
class BrowserStorage {
  public:
    /// The mounted folder the game saves in.
    static std::filesystem::path Folder();
    /// True while what is saved reaches IndexedDB.
    static bool Kept();
    /// Copies the folder to IndexedDB soon (one copy at a time; asks made during one are
    /// joined into one more after it). Harmless when storage is refused.
    static void Save();
};

}  // namespace brimble::engine::web
