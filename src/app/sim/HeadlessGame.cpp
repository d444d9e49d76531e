#include "app/sim/HeadlessGame.h"

#include <cassert>

#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "platform/AppPaths.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/ui/UIInput.h"

namespace brimble::sim {

namespace {
bool gLaunched = false;
}

HeadlessGame::HeadlessGame(const Settings& settings) {
    assert(!gLaunched && "one launch at a time");
    gLaunched = true;
    try {
        platform::AppPaths::SetDataDir(settings.dataDir);
        platform::Random::Seed(settings.seed);
        platform::LocalAdNetwork::SetInteractive(false);
        platform::LocalAdNetwork::SetPolicy(settings.ads);
        platform::Device::SetInstance(&_device);

        // Broken content stops the launch here, with the file and the field, not mid-level.
        data::RecordLoader::CheckAll();

        _store = std::make_unique<platform::SqlitePreferenceStore>();
        if (settings.startLevel) {
            _store->SetInt(data::PlayerData::LevelNumberKey, *settings.startLevel);
            _store->Flush();
        }
        platform::PreferenceStore::SetInstance(_store.get());

        _engine = std::make_unique<platform::Engine>();
        _scene = scene::BuildGame(*_engine);
    } catch (...) {
        Close();
        throw;
    }
}

HeadlessGame::~HeadlessGame() {
    Close();
}

void HeadlessGame::Step() {
    assert(_engine);
    _engine->Step(FrameSeconds);
}

void HeadlessGame::Close() {
    // The game controller saves as it is destroyed, so the store outlives the engine.
    _engine.reset();
    _scene = {};
    platform::PreferenceStore::SetInstance(nullptr);
    _store.reset();
    platform::Device::SetInstance(nullptr);
    gLaunched = false;
}

platform::UIInput& HeadlessGame::Input() const {
    return _engine->GetSystem<platform::UIInput>();
}

double HeadlessGame::GameTime() const {
    return _engine->GameTime();
}

}  // namespace brimble::sim
