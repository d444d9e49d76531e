/*
 * Ties the process-wide services to the lifetime of one object: the constructor installs them and
 * the destructor uninstalls them. The folders are handled differently, since their earlier values
 * are kept in members and written back. A file-level flag marks the span between the two and backs
 * the one-at-a-time assertion.
 */
#include "engine/core/ServiceContext.h"

#include <cassert>

#include "engine/audio/AudioOutput.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Random.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Device.h"
#include "engine/services/RemoteSettings.h"
#include "engine/store/PreferenceStore.h"

namespace brimble::engine {

namespace {
bool gActive = false;
}  // namespace

ServiceContext::ServiceContext(const Services& services)
    : _previousDataDir(AppPaths::DataDir()), _previousContentDir(AppPaths::ContentDir()) {
    assert(!gActive && "one service context at a time");
    gActive = true;
    if (!services.dataDir.empty()) AppPaths::SetDataDir(services.dataDir);
    if (!services.contentDir.empty()) AppPaths::SetContentDir(services.contentDir);
    Random::ClearScript();
    if (services.seed) Random::Seed(*services.seed);
    Device::SetInstance(services.device);
    AudioOutput::SetInstance(services.audio);
    PreferenceStore::SetInstance(services.store);
    AdvertService::SetInstance(services.adverts);
    RemoteSettings::Instance().ForgetAnswer();
}

ServiceContext::~ServiceContext() {
    RemoteSettings::Instance().ForgetAnswer();
    AdvertService::SetInstance(nullptr);
    PreferenceStore::SetInstance(nullptr);
    AudioOutput::SetInstance(nullptr);
    Device::SetInstance(nullptr);
    Random::ClearScript();
    // Written back unconditionally, so folder changes made while the context was installed are
    // undone too, even if Services named none.
    AppPaths::SetContentDir(_previousContentDir);
    AppPaths::SetDataDir(_previousDataDir);
    gActive = false;
}

bool ServiceContext::Active() {
    return gActive;
}

}  // namespace brimble::engine
