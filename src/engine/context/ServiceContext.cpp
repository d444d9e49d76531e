/*
 * Points the process-wide service slots at one launch's services on construction and empties them
 * on destruction. The device, audio, store and adverts come from the caller as bare pointers,
 * while the rest live in Owned and have their addresses put into typed slots. The flag gActive
 * spans the two and backs both the assert and Active().
 */
#include "engine/context/ServiceContext.h"

#include <cassert>

#include "engine/audio/AudioOutput.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Random.h"
#include "engine/core/ServiceSlot.h"
#include "engine/render/PictureHandle.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AttributionClient.h"
#include "engine/services/Device.h"
#include "engine/services/MetricsClient.h"
#include "engine/services/RemoteSettings.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/RecordCache.h"

namespace brimble::engine {

namespace {
bool gActive = false;

template <class Service>
void Install(Service& service) {
    ServiceSlot<Service>::Install(&service);
}
template <class Service>
void Uninstall() {
    ServiceSlot<Service>::Install(nullptr);
}
}  // namespace

struct ServiceContext::Owned {
    RecordCache records;
    PictureTable pictures;
    RemoteSettings remoteSettings;
    MetricsClient metrics;
    AttributionClient attribution;
};

// The old folder is copied in the initializer list, before SetDataDir can replace it; DataDir()
// returns a reference, which would otherwise show the new one.
ServiceContext::ServiceContext(const Services& services)
    : _previousDataDir(AppPaths::DataDir()), _owned(std::make_unique<Owned>()) {
    assert(!gActive && "one service context at a time");
    gActive = true;
    if (!services.dataDir.empty()) AppPaths::SetDataDir(services.dataDir);
    Random::ClearScript();
    // A seed of 0 still seeds, since the optional is tested and not its value.
    if (services.seed) Random::Seed(*services.seed);
    Device::SetInstance(services.device);
    AudioOutput::SetInstance(services.audio);
    PreferenceStore::SetInstance(services.store);
    AdvertService::SetInstance(services.adverts);
    Install(_owned->records);
    Install(_owned->pictures);
    Install(_owned->remoteSettings);
    Install(_owned->metrics);
    Install(_owned->attribution);
}

ServiceContext::~ServiceContext() {
    Uninstall<AttributionClient>();
    Uninstall<MetricsClient>();
    Uninstall<RemoteSettings>();
    Uninstall<PictureTable>();
    Uninstall<RecordCache>();
    // The five slots are emptied first, so none still points at these objects while they are
    // destroyed.
    _owned.reset();
    AdvertService::SetInstance(nullptr);
    PreferenceStore::SetInstance(nullptr);
    AudioOutput::SetInstance(nullptr);
    Device::SetInstance(nullptr);
    Random::ClearScript();
    AppPaths::SetDataDir(_previousDataDir);
    gActive = false;
}

bool ServiceContext::Active() {
    return gActive;
}

}  // namespace brimble::engine
