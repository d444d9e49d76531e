#include "backends/headless/HeadlessBackend.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace brimble::engine {

HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::HeadlessBackend(PreferenceStore& store) : _store(&store), _useSqlite(false) {}

HeadlessBackend::~HeadlessBackend() = default;

PreferenceStore* HeadlessBackend::Store(const std::filesystem::path& dataDir) {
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
    return !_quit;
}

void HeadlessBackend::Run(int maxFrames) {
    for (int frame = 0; maxFrames <= 0 || frame < maxFrames; ++frame)
        if (!Frame(FrameSeconds)) return;
}

}  // namespace brimble::engine
