#include "scene/GameLaunch.h"

#include <cassert>

#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/headless/HeadlessAudioOutput.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/services/Device.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace brimble::scene {

namespace {
bool gLaunched = false;
}

GameLaunch::GameLaunch(const Settings& settings) {
    assert(!gLaunched && "one launch at a time");
    gLaunched = true;
    _installed = true;
    try {
        if (!settings.dataDir.empty()) platform::AppPaths::SetDataDir(settings.dataDir);
        platform::Random::ClearScript();
        platform::Random::Seed(settings.seed);
        platform::LocalAdNetwork::SetInteractive(settings.interactiveAds);
        platform::LocalAdNetwork::SetPolicy(settings.ads);
        if (!settings.device) _device = std::make_unique<platform::HeadlessDevice>();
        if (!settings.audio) _audio = std::make_unique<platform::HeadlessAudioOutput>();
        platform::Device::SetInstance(settings.device ? settings.device : _device.get());
        platform::AudioOutput::SetInstance(settings.audio ? settings.audio : _audio.get());

        // Broken content stops the launch here, with the file and the field, not mid-level.
        data::RecordLoader::CheckAll();

        if (settings.store) {
            _store = settings.store;
        } else {
            _ownedStore = std::make_unique<platform::SqlitePreferenceStore>();
            _store = _ownedStore.get();
        }
        if (settings.startLevel) {
            _store->SetInt(data::PlayerData::LevelNumberKey, *settings.startLevel);
            _store->Flush();
        }
        if (settings.prepareStore) settings.prepareStore(*_store);
        platform::PreferenceStore::SetInstance(_store);

        _engine = std::make_unique<platform::Engine>();
        _scene = BuildGame(*_engine);
    } catch (...) {
        Close();
        throw;
    }
}

GameLaunch::~GameLaunch() {
    Close();
}

void GameLaunch::Step(double dt) {
    assert(_engine);
    _engine->Step(dt);
}

void GameLaunch::Close() {
    if (!_installed) return;
    // The game controller saves as it is destroyed, so the store outlives the engine.
    _engine.reset();
    _scene = {};
    platform::PreferenceStore::SetInstance(nullptr);
    platform::AudioOutput::SetInstance(nullptr);
    platform::Device::SetInstance(nullptr);
    _ownedStore.reset();
    _store = nullptr;
    _audio.reset();
    _device.reset();
    _installed = false;
    gLaunched = false;
}

platform::Engine& GameLaunch::Engine() const {
    assert(_engine);
    return *_engine;
}

}  // namespace brimble::scene
