/*
 * Steps an attached engine frame by frame without waiting for a clock. Where the content comes
 * from is settled at construction, while the SQLite store is made only when first asked for.
 */
#include "backends/headless/HeadlessBackend.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/InstallLayout.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace brimble::engine {

namespace {

std::optional<std::filesystem::path> ProgramDir() {
#if defined(__EMSCRIPTEN__)
    // The simulator under Node, whose /proc/self/exe is node itself, has no program file of
    // its own to find the content from: it runs from the build.
    return std::nullopt;
#else
    // The error code overload turns a system without this link into "unknown place" instead of an
    // exception.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::nullopt;
    return exe.parent_path();
#endif
}

}  // namespace

std::unique_ptr<ContentFolder> HeadlessBackend::ProgramContent() {
    return std::make_unique<ContentFolder>(InstallLayout::Of(ProgramDir()).ContentDir());
}

HeadlessBackend::HeadlessBackend()
    : _ownedContent(ProgramContent()), _content(_ownedContent.get()) {}

// `_content` may point into `_ownedContent`, so this relies on the owner being declared, and
// therefore initialised, first.
HeadlessBackend::HeadlessBackend(PreferenceStore& store, const ContentSource* content)
    : _ownedContent(content ? nullptr : ProgramContent()),
      _content(content ? content : _ownedContent.get()),
      _store(&store),
      _useSqlite(false) {}

// Defined here because the unique_ptr members need their types complete to delete them.
HeadlessBackend::~HeadlessBackend() = default;

PreferenceStore* HeadlessBackend::Store(const std::filesystem::path& dataDir) {
    // The first call fixes the file: later calls return the same store whatever folder they name.
    // A store given at construction ignores the folder altogether.
    if (_useSqlite && !_ownedStore) {
        _ownedStore =
            std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(dataDir));
        _store = _ownedStore.get();
    }
    return _store;
}

bool HeadlessBackend::Frame(double dt) {
    assert(_engine && "attach an engine first");
    _engine->Step(dt);
    // Read after the step, so a quit requested during a frame ends the run with that frame
    // complete.
    return !_quit;
}

void HeadlessBackend::Run(int maxFrames) {
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame)
        if (!Frame(FrameSeconds)) return;
}

}  // namespace brimble::engine
