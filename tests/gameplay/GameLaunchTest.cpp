/*
 * Launches the whole game over a headless backend and checks what is installed globally and what
 * is put back, both when a launch fails and when a running game closes. Each test works on a
 * temporary copy of the Config folder, so it can spoil a record without touching the source
 * content. The fixture hands its own store to the backend, which lets a test read the saved values
 * directly and compare addresses with the installed service. A failed launch is followed by a good
 * one in the same process, which shows that nothing from the failure blocks it.
 */
#include "scene/GameLaunch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "data/PlayerData.h"
#include "engine/core/AppPaths.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceNotInstalledError.h"
#include "engine/services/Device.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace brimble::test {
namespace {

namespace fs = std::filesystem;

// A private data folder and a private copy of the content, which a test may break.
class GameLaunchTest : public ::testing::Test {
  protected:
    // The folder in use before the test is remembered here and set again by the destructor,
    // because the data folder is process-wide state.
    GameLaunchTest() : _previousData(engine::AppPaths::DataDir()) {
        // The process id in the path is the same for every test in this process, so leftovers of
        // an earlier run or test have to go before the copy.
        fs::remove_all(_root);
        fs::create_directories(_root / "content");
        fs::copy(kSourceContent / "Config", _root / "content" / "Config",
                 fs::copy_options::recursive);
        settings.dataDir = _root / "data";
        settings.backend = &backend;
    }
    ~GameLaunchTest() override {
        engine::AppPaths::SetDataDir(_previousData);
        std::error_code ec;
        // The overload with an error code is used because an exception leaving a destructor would
        // end the whole test run.
        fs::remove_all(_root, ec);
    }

    void BreakStreet() {
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // broken text is on disk before any launch reads it.
        std::ofstream(_root / "content" / "Config" / "Street.json") << "{ not json";
    }
    void RepairStreet() {
        fs::copy_file(kSourceContent / "Config" / "Street.json",
                      _root / "content" / "Config" / "Street.json",
                      fs::copy_options::overwrite_existing);
    }

    inline static const fs::path kSourceContent = BRIMBLE_CONTENT_DIR;
    const fs::path _root =
        fs::temp_directory_path() / ("brimble-launch-" + std::to_string(::getpid()));
    engine::LogCapture log;
    engine::MemoryPreferenceStore store;
    // The backend's content is the private copy.
    engine::ContentFolder content{_root / "content"};
    // Built from the store and the content folder, so it has to stay declared after both: members
    // are constructed in declaration order and destroyed in reverse.
    engine::HeadlessBackend backend{store, &content};
    scene::GameLaunch::Settings settings;

  private:
    fs::path _previousData;
};

TEST_F(GameLaunchTest, BrokenContentThrowsAndLeavesNothingInstalled) {
    BreakStreet();
    try {
        scene::GameLaunch launch(settings);
        FAIL() << "a broken street record launched";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Street"), std::string::npos) << e.what();
    }
    EXPECT_THROW(engine::PreferenceStore::Instance(), engine::ServiceNotInstalledError);
    EXPECT_THROW(engine::Device::Instance(), engine::ServiceNotInstalledError);
    EXPECT_TRUE(store.All().empty()) << "nothing is written before the content is known good";

    // Undone so far that the next launch goes ahead.
    RepairStreet();
    scene::GameLaunch launch(settings);
    EXPECT_TRUE(launch.IsRunning());
}

TEST_F(GameLaunchTest, ClosingSavesIntoTheStoreThenUninstallsItOnce) {
    settings.startLevel = 7;
    scene::GameLaunch launch(settings);
    EXPECT_EQ(&launch.Store(), &store);
    EXPECT_EQ(launch.SqliteStore(), nullptr);
    EXPECT_EQ(&engine::PreferenceStore::Instance(), &store);
    launch.Step(1.0 / 60.0);
    ASSERT_NE(launch.Scene().gameController, nullptr);
    // Removed while the game runs, so finding the key again after Close proves that closing wrote
    // it.
    store.DeleteKey(data::PlayerData::CoinsKey);

    launch.Close();
    EXPECT_FALSE(launch.IsRunning());
    EXPECT_EQ(launch.Scene().gameController, nullptr);
    EXPECT_TRUE(store.HasKey(data::PlayerData::CoinsKey)) << "the game saved on the way out";
    EXPECT_EQ(store.GetInt(data::PlayerData::LevelNumberKey), 7);
    EXPECT_THROW(engine::PreferenceStore::Instance(), engine::ServiceNotInstalledError);
    // A second Close has to be harmless, since nothing is installed any more.
    launch.Close();
}

// A backend that offers no store, as a browser without storage might.
class StorelessBackend : public engine::HeadlessBackend {
  public:
    engine::PreferenceStore* Store(const std::filesystem::path&) override { return nullptr; }
};

TEST_F(GameLaunchTest, ABackendWithoutAStoreStopsTheLaunchSayingSo) {
    StorelessBackend storeless;
    settings.backend = &storeless;
    // Read before the attempt, to show that a launch stopped halfway also puts the data folder
    // back.
    const fs::path dataDir = engine::AppPaths::DataDir();
    try {
        scene::GameLaunch launch(settings);
        FAIL() << "the game launched with nowhere to keep the player's progress";
    } catch (const engine::ServiceNotInstalledError& e) {
        EXPECT_NE(std::string(e.what()).find("preference store"), std::string::npos) << e.what();
    }
    EXPECT_THROW(engine::Device::Instance(), engine::ServiceNotInstalledError);
    EXPECT_EQ(engine::AppPaths::DataDir(), dataDir);

    settings.backend = &backend;
    scene::GameLaunch launch(settings);
    EXPECT_TRUE(launch.IsRunning());
}

}  // namespace
}  // namespace brimble::test
