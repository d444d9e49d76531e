/*
 * Checks how the headless backend picks its services and drives an engine. Preferences come from
 * an SQLite file in the given folder unless a store is handed in, and content comes from a folder
 * unless an object is handed in. Those tests touch a temporary folder and a process-wide
 * environment variable, so each puts back what it changed. The last test attaches an engine, then
 * counts the frames that run before and after a quit request.
 */
#include "backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/MemoryContent.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"

using namespace brimble::engine;
namespace fs = std::filesystem;

namespace {

TEST(HeadlessBackendTest, OpensTheSqliteStoreOfTheDataFolderOnceOrServesTheOneItWasGiven) {
    const fs::path dir =
        fs::temp_directory_path() / ("brimble-headless-" + std::to_string(getpid()));
    // A process id can come round again, so a folder left by an earlier run is cleared before the
    // store opens.
    fs::remove_all(dir);
    {
        HeadlessBackend backend;
        PreferenceStore* store = backend.Store(dir);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(dynamic_cast<SqlitePreferenceStore*>(store)->File(), dir / "prefs.sqlite");
        EXPECT_EQ(backend.Store(dir), store) << "the same store on every call";
        store->SetInt("Coins", 5);
        EXPECT_TRUE(store->Flush());
    }
    // The first backend went out of scope above, so this 5 is read back from the file by a
    // separate store.
    EXPECT_EQ(SqlitePreferenceStore(dir / "prefs.sqlite").GetInt("Coins"), 5);

    MemoryPreferenceStore memory;
    HeadlessBackend given(memory);
    EXPECT_EQ(given.Store(dir), &memory);
    EXPECT_FALSE(given.InteractiveAdverts());
    fs::remove_all(dir);
}

// As the desktop: a program in its build folder reads the source tree's content unless
// BRIMBLE_CONTENT_DIR says otherwise; content handed to the backend wins over both.
TEST(HeadlessBackendTest, ItsContentIsTheProgramsUnlessItIsHandedSome) {
    const char* before = std::getenv("BRIMBLE_CONTENT_DIR");
    // Copied because the setenv and unsetenv calls below may invalidate the pointer getenv
    // returned; afterwards `before` only tells whether the variable was set.
    const std::string saved = before ? before : "";
    const auto FolderOf = [](const HeadlessBackend& backend) {
        return dynamic_cast<const ContentFolder&>(backend.Content()).Root();
    };
    unsetenv("BRIMBLE_CONTENT_DIR");
    EXPECT_EQ(FolderOf(HeadlessBackend()), fs::path(BRIMBLE_CONTENT_DIR));
    setenv("BRIMBLE_CONTENT_DIR", "/elsewhere/content", 1);
    EXPECT_EQ(FolderOf(HeadlessBackend()), fs::path("/elsewhere/content"));
    MemoryPreferenceStore store;
    MemoryContent handed;
    // The variable still names /elsewhere/content here, which shows that handed content beats it.
    EXPECT_EQ(&HeadlessBackend(store, &handed).Content(), &handed);
    if (before)
        setenv("BRIMBLE_CONTENT_DIR", saved.c_str(), 1);
    else
        unsetenv("BRIMBLE_CONTENT_DIR");
}

TEST(HeadlessBackendTest, RunsFramesOfASixtiethUntilToldToQuit) {
    HeadlessBackend backend;
    Engine engine;
    backend.Attach(engine);
    backend.Run(3);
    EXPECT_EQ(engine.FrameCount(), 3u);
    EXPECT_NEAR(engine.GameTime(), 3.0 / 60.0, 1e-9);
    backend.RequestQuit();
    EXPECT_FALSE(backend.Frame(HeadlessBackend::FrameSeconds));
    backend.Run();  // returns after the one frame that sees the request
    // Three frames from Run(3), one from the Frame call that returned false yet still counted, and
    // one from the last Run make 5.
    EXPECT_EQ(engine.FrameCount(), 5u);
    backend.Detach();
}

}  // namespace
