/*
 * Starts the game in dependency order and takes it down again. The constructor installs the
 * content, checks the records, opens the store, installs the services, then builds the engine and
 * scene and attaches the backend. Close undoes this from the other end, and the constructor's
 * failure path, the destructor and the player's quit all go through it.
 */
#include "scene/GameLaunch.h"

#include <cassert>

#include "data/PlayerData.h"
#include "data/RecordLoader.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/Backend.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveInUse.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "scene/GameControls.h"
#include "ui/fx/GameSounds.h"

namespace brimble::scene {

namespace {
bool gLaunched = false;
}

GameLaunch::GameLaunch(const Settings& settings) : _backend(settings.backend) {
    assert(_backend && "the application chooses the backend");
    assert(!gLaunched && "one launch at a time");
    gLaunched = true;
    // Set before the first step that can throw, because Close does nothing while this is false.
    _installed = true;
    try {
        // The records come from the backend's content, read from the first check to the end.
        _content.emplace(_backend->Content());
        {
            // Broken content stops the launch here, with the file and the field, not mid-level
            // and before the player's store is opened; the game reads its records again.
            const engine::ServiceContext check(engine::ServiceContext::Services{});
            data::RecordLoader::CheckAll();
        }
        const std::filesystem::path dataDir =
            settings.dataDir.empty() ? engine::AppPaths::DataDir() : settings.dataDir;
        _store = _backend->Store(dataDir);
        if (_store == nullptr) throw engine::ServiceNotInstalledError("preference store");
        // Checked before the first write below, so a save in use elsewhere is left unchanged.
        // Stores of another kind give null here and skip the check.
        if (const engine::SqlitePreferenceStore* sqlite = SqliteStore(); sqlite && sqlite->InUse())
            throw engine::SaveInUse(sqlite->File());
        // Replaces the level number already in the store; without a start level the saved one
        // stays.
        if (settings.startLevel) {
            _store->SetInt(data::PlayerData::LevelNumberKey, *settings.startLevel);
            _store->Flush();
        }
        if (settings.prepareStore) settings.prepareStore(*_store);

        engine::ServiceContext::Services services;
        services.dataDir = dataDir;
        services.seed = settings.seed;
        services.device = &_backend->DeviceServices();
        services.audio = &_backend->Audio();
        services.audio->UseSounds(&ui::GameSounds::Bank());
        services.store = _store;
        // Installed before the engine is created and removed after it is destroyed, so the engine
        // has the services for its whole life.
        _services = std::make_unique<engine::ServiceContext>(services);

        _engine = std::make_unique<engine::Engine>();
        auto& ads = _engine->GetSystem<engine::LocalAdvertNetwork>();
        ads.SetPolicy(settings.ads);
        ads.SetInteractive(_backend->InteractiveAdverts());
        _scene = BuildGameScene(*_engine);
        _backend->SetControls(GameControls::Bindings());
        _backend->Attach(*_engine);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the clean-up has
        // to be called here. It may run with the engine, services or store still unset.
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
    _backend->Detach();
    // The game controller saves as it is destroyed, so the store outlives the engine.
    _engine.reset();
    // Drops the scene's pointers, whose objects went with the engine.
    _scene = {};
    _services.reset();
    // Just forgets the pointer: the backend owns the store.
    _store = nullptr;
    _content.reset();
    _installed = false;
    gLaunched = false;
}

engine::Engine& GameLaunch::Engine() const {
    assert(_engine);
    return *_engine;
}

engine::SqlitePreferenceStore* GameLaunch::SqliteStore() const {
    return dynamic_cast<engine::SqlitePreferenceStore*>(_store);
}

}  // namespace brimble::scene
