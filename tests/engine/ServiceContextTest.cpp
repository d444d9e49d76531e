/*
 * Installs a full set of services through one context, leaves traces in them, ends the context and
 * checks that the process is back where it began. The context sits in an optional so that the test
 * can end it midway and look at what remains. A second context over the same folder and services
 * then has to start without the first one's traces. Adverts are the exception to the rule that a
 * missing service throws, since an engine brings a network of its own.
 */
#include "engine/context/ServiceContext.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "backends/headless/HeadlessAudioOutput.h"
#include "backends/headless/HeadlessDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/render/PictureHandle.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AttributionClient.h"
#include "engine/services/Device.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/services/MetricsClient.h"
#include "engine/services/RemoteSettings.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/RecordCache.h"

using namespace brimble::engine;
namespace fs = std::filesystem;

namespace {

// Is never ready and drops the callback without calling it. The test needs it only as an object
// whose address differs from that of an engine's own network.
class NoAdverts : public AdvertService {
  public:
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view, OutcomeCallback) override {}
};

// What one launch leaves behind must be gone before the next: nothing installed, the data
// folder as it was, no scripted random values, no remote answer.
TEST(ServiceContextTest, InstallsEverythingAndLeavesNothingBehind) {
    // Read before anything is installed, as the value that must be back once the context ends.
    const fs::path dataBefore = AppPaths::DataDir();
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("brimble-context-" + std::to_string(getpid()));
    fs::create_directories(dir);
    HeadlessDevice device;
    HeadlessAudioOutput audio;
    MemoryPreferenceStore store;
    NoAdverts ads;

    // Declared after the services it is given pointers to, so it is destroyed before them even if
    // an assertion ends the test early.
    std::optional<ServiceContext> context;
    context.emplace(ServiceContext::Services{dir, 7, &device, &audio, &store, &ads});
    EXPECT_TRUE(ServiceContext::Active());
    EXPECT_EQ(AppPaths::DataDir(), dir);
    // Addresses are compared because the accessors must hand out the very objects passed in.
    EXPECT_EQ(&Device::Instance(), &device);
    EXPECT_EQ(&AudioOutput::Instance(), &audio);
    EXPECT_EQ(&PreferenceStore::Instance(), &store);
    EXPECT_EQ(&AdvertService::Instance(), &ads);
    EXPECT_EQ(Random::DrawCount(), 0u) << "seeded afresh";

    // The launch's leftovers: a scripted draw never taken and a remote answer received.
    Random::ScriptNext({0.5});
    std::ofstream(dir / "remote-settings.json") << R"({"InitialFreeCoins": 250})";
    {
        Engine engine;
        // With 0.0 as the second argument, a single step is enough for the answer to arrive.
        RemoteSettings::Instance().Fetch(engine, 0.0);
        engine.Step(1.0 / 60.0);
    }
    ASSERT_EQ(RemoteSettings::Instance().GetInt("InitialFreeCoins", 0), 250);
    RecordCache::Instance().Keep("Config/Street", 3);
    // Asking twice for one id must give the same string object, which shows that the table is in
    // use before the context takes it away.
    const std::string* picture = &PictureHandle::Of("bird_Pigeon_fly_0").Id();
    ASSERT_EQ(&PictureHandle::Of("bird_Pigeon_fly_0").Id(), picture) << "interned";
    // Ends the context while the device, audio, store and adverts are still alive.
    context.reset();

    EXPECT_FALSE(ServiceContext::Active());
    EXPECT_EQ(AppPaths::DataDir(), dataBefore);
    // With nothing installed these accessors throw, so a stale pointer to an earlier service would
    // show up here.
    EXPECT_THROW(Device::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(AudioOutput::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(PreferenceStore::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(RemoteSettings::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(MetricsClient::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(AttributionClient::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(RecordCache::Instance(), ServiceNotInstalledError);
    EXPECT_THROW(PictureHandle::Of("bird_Pigeon_fly_0"), ServiceNotInstalledError);
    EXPECT_EQ(PictureHandle::Of("").Id(), "") << "the empty id needs no table";
    {
        // Adverts do not throw here: with no service installed, the engine's own network answers.
        Engine engine;
        EXPECT_EQ(&AdvertService::Instance(), &engine.GetSystem<LocalAdvertNetwork>())
            << "each engine's own network again";
    }
    // The scripted 0.5 was never drawn, so if it had survived it would come out as this first
    // value.
    EXPECT_NE(Random::Value(), 0.5f) << "the scripted draw went with the context";

    // The next launch starts as the process did, though the answer file is still there.
    const ServiceContext next(ServiceContext::Services{dir, 7, &device, &audio, &store, &ads});
    // Nothing has been fetched in this context, so the lookup gives its default of 0 and not the
    // 250 in the file.
    EXPECT_EQ(RemoteSettings::Instance().GetInt("InitialFreeCoins", 0), 0);
    EXPECT_EQ(RecordCache::Instance().Find<int>("Config/Street"), nullptr);
    EXPECT_FALSE(AttributionClient::Instance().Started());
    fs::remove_all(dir);
}

// The first network is changed before the second engine exists, so shared state would show up in
// the second. The last check makes sure that building the second did not reset the first.
TEST(ServiceContextTest, EachEnginesAdvertNetworkKeepsItsOwnPolicy) {
    Engine first;
    first.GetSystem<LocalAdvertNetwork>().SetPolicy(AdvertPolicy::Unavailable);
    first.GetSystem<LocalAdvertNetwork>().SetInteractive(true);
    Engine second;
    EXPECT_EQ(second.GetSystem<LocalAdvertNetwork>().Policy(), AdvertPolicy::Finished);
    EXPECT_FALSE(second.GetSystem<LocalAdvertNetwork>().Interactive());
    EXPECT_EQ(first.GetSystem<LocalAdvertNetwork>().Policy(), AdvertPolicy::Unavailable);
}

}  // namespace
