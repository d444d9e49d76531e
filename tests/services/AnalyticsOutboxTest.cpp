/*
 * Checks the JSON lines that the metrics client writes to its outbox file, and what happens when
 * they cannot be written. Each fault test first puts an obstacle in place, such as a file where
 * the folder belongs, a read-only folder, a pipe or a full disk, and then writes through the
 * client or straight to an outbox. The rule throughout is that a failed write is logged and its
 * event dropped, without waiting or queueing it for later. Tests whose obstacle cannot be set up
 * on the machine are skipped.
 */
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"
#include "engine/StoreFaultTestSupport.h"
#include "engine/core/AppPaths.h"
#include "engine/services/AnalyticsOutbox.h"
#include "engine/services/MetricsClient.h"

using namespace brimble;
using engine::AnalyticsOutbox;
using engine::MetricsClient;

namespace {

class AnalyticsOutboxTest : public test::ServicesFixture {};

TEST_F(AnalyticsOutboxTest, EventLinesKeepMemberOrderParamOrderAndTypes) {
    // The values probe the types: the int 3 stays 3 while the float 3.0f keeps its fraction as
    // 3.0, 21.4f is not widened to 21.3999996, and the literal "x" must not turn into a bool.
    MetricsClient::Instance().ReportEvent(
        "level_completed",
        {{"level", 3}, {"time", 21.4f}, {"whole", 3.0f}, {"random_level", true}, {"b", "x"}});
    MetricsClient::Instance().ReportEvent("start_game", {});
    EXPECT_EQ(RawOutbox("metrics.jsonl"),
              "{\"type\":\"event\",\"name\":\"level_completed\",\"params\":{\"level\":3,"
              "\"time\":21.4,\"whole\":3.0,\"random_level\":true,\"b\":\"x\"}}\n"
              "{\"type\":\"event\",\"name\":\"start_game\",\"params\":{}}\n");
}

TEST_F(AnalyticsOutboxTest, ProfileUpdatesAreOneLineEachWithTheirKind) {
    engine::UserProfile profile;
    // Profile numbers drop an empty fraction, so 2.0 is written as 2, unlike a whole float in an
    // event.
    profile.Apply(engine::UserProfileUpdate::Number("level", 2.0));
    profile.Apply(engine::UserProfileUpdate::Number("ratio", 0.5));
    profile.Apply(engine::UserProfileUpdate::String("segment", "A"));
    profile.Apply(engine::UserProfileUpdate::Boolean("vip", false));
    MetricsClient::Instance().ReportUserProfile(profile);
    EXPECT_EQ(
        RawOutbox("metrics.jsonl"),
        "{\"type\":\"profile\",\"attribute\":\"level\",\"kind\":\"number\",\"value\":2}\n"
        "{\"type\":\"profile\",\"attribute\":\"ratio\",\"kind\":\"number\",\"value\":0.5}\n"
        "{\"type\":\"profile\",\"attribute\":\"segment\",\"kind\":\"string\",\"value\":\"A\"}\n"
        "{\"type\":\"profile\",\"attribute\":\"vip\",\"kind\":\"boolean\",\"value\":false}\n");
}

TEST_F(AnalyticsOutboxTest, UnwritableOutboxLogsOnceDropsTheEventAndRecoversLater) {
    // A file where the folder should be stops even a privileged user.
    std::ofstream(DataDir() / "analytics") << "not a folder";
    MetricsClient::Instance().ReportEvent("level_started", {{"level", 1}});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("not written"), 1);

    // This leaves no folder at all, so the next write has to create it.
    std::filesystem::remove(DataDir() / "analytics");
    MetricsClient::Instance().ReportEvent("level_started", {{"level", 2}});
    const auto lines = ReadOutbox("metrics.jsonl");
    ASSERT_EQ(lines.size(), 1u) << "the dropped event stays dropped; the next one goes out";
    EXPECT_EQ(lines[0]["params"]["level"], 2);
}

TEST_F(AnalyticsOutboxTest, ReadOnlyFolderLogsAndDrops) {
    // The folder has to exist before it can be made read-only; otherwise there is nothing to lock.
    std::filesystem::create_directories(DataDir() / "analytics");
    {
        // The folder is read-only just for this block, so the second event further down finds it
        // writable again.
        const brimble::testing::ReadOnlyPath readOnly(DataDir() / "analytics");
        if (!readOnly.Applied()) GTEST_SKIP() << readOnly.Why();
        MetricsClient::Instance().ReportEvent("level_started", {{"level", 1}});
    }
    EXPECT_EQ(log.Count("not written"), 1);
    EXPECT_FALSE(std::filesystem::exists(Outbox("metrics.jsonl")));
    // The next call tries again and lands once the folder is writable.
    MetricsClient::Instance().ReportEvent("level_started", {{"level", 2}});
    EXPECT_TRUE(std::filesystem::exists(Outbox("metrics.jsonl")));
}

TEST_F(AnalyticsOutboxTest, FullDiskLogsAndDropsTheEvent) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    std::filesystem::create_directories(DataDir() / "analytics");
    // On Linux each write to /dev/full fails with "no space left", so the link imitates a full
    // disk without filling one.
    std::filesystem::create_symlink("/dev/full", Outbox("metrics.jsonl"));
    const AnalyticsOutbox outbox("metrics.jsonl");
    EXPECT_FALSE(outbox.Append(std::string(100, 'x')));
    EXPECT_EQ(log.Count("not written"), 1);
}

}  // namespace

namespace {

TEST_F(AnalyticsOutboxTest, APipeInTheOutboxsPlaceIsRefusedNotWaitedOn) {
    std::filesystem::create_directories(DataDir() / "analytics");
    // Opening a pipe for writing normally blocks until someone opens it for reading. Nobody does
    // here, so an outbox that opened it the ordinary way would hang the test.
    ASSERT_EQ(mkfifo(Outbox("metrics.jsonl").c_str(), 0600), 0);
    const AnalyticsOutbox outbox("metrics.jsonl");
    EXPECT_FALSE(outbox.Append(std::string(100, 'x')));
    EXPECT_EQ(log.Count("not written"), 1);
}

// The saved game needs a few KB to save; the outbox stops short of them.
TEST_F(AnalyticsOutboxTest, ANearlyFullDiskIsLeftToTheSavedGame) {
    brimble::testing::TinyDisk disk(DataDir() / "disk", 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
    // Puts the old data folder back on every way out, including a failed ASSERT. It is declared
    // after the disk and so destroyed before it, which means the app's path no longer points at
    // the disk when that goes away.
    struct Restore {
        std::filesystem::path previous = engine::AppPaths::DataDir();
        ~Restore() { engine::AppPaths::SetDataDir(previous); }
    } restore;
    engine::AppPaths::SetDataDir(disk.Root());
    const AnalyticsOutbox outbox("metrics.jsonl");
    // The cap of 2000 ends the loop after about 2 MB if Append never refuses; reaching it fails
    // the next check.
    int written = 0;
    while (outbox.Append(std::string(1000, 'x')) && written < 2000) ++written;
    EXPECT_LT(written, 2000);
    for (int more = 0; more < 10; ++more) EXPECT_FALSE(outbox.Append(std::string(1000, 'x')));
    EXPECT_EQ(log.Count("nearly full"), 1) << "said once while it lasts";
    struct statvfs free {};
    ASSERT_EQ(statvfs(disk.Root().c_str(), &free), 0);
    // f_bavail counts blocks of f_frsize bytes. It is widened to 64 bits before the multiplication
    // so that the product cannot overflow a narrower type; at least 262,144 bytes must remain
    // free.
    EXPECT_GE(std::uint64_t(free.f_bavail) * free.f_frsize, 256u * 1024u);
}

}  // namespace
