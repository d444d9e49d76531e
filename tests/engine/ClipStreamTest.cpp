/*
 * Writes a clip with ClipFile, opens it as a ClipStream and pulls samples in pieces of various
 * sizes. A read that reaches the end goes on from the first sample, so a short count means the
 * file has nothing left to give. The file is also cut while the stream is open, which the reads
 * have to survive.
 */
#include "engine/audio/ClipStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/TempDir.h"
#include "engine/audio/ClipFile.h"

using namespace brimble::engine;
using brimble::testing::TempDir;

namespace {

// Shrinks the buffer to the count Read returns, so the size of the result shows whether the read
// came back short.
std::vector<std::int16_t> Next(ClipStream& stream, std::size_t count) {
    std::vector<std::int16_t> out(count);
    out.resize(stream.Read(out));
    return out;
}

TEST(ClipStreamTest, ReadsTheClipRoundAndRoundFromItsFile) {
    TempDir dir;
    const std::vector<std::int16_t> samples = {5, -6, 32767, -32768, 9};
    ASSERT_TRUE(ClipFile::Write(dir / "loop.wav", samples));
    auto stream = ClipStream::Open(dir / "loop.wav");
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Samples(), samples.size());
    EXPECT_EQ(Next(*stream, 3), (std::vector<std::int16_t>{5, -6, 32767}));
    // Starts at the fourth of five samples: two are left, then four come from the start again,
    // which leaves the stream at the last sample until Rewind.
    EXPECT_EQ(Next(*stream, 6), (std::vector<std::int16_t>{-32768, 9, 5, -6, 32767, -32768}));
    stream->Rewind();
    EXPECT_EQ(Next(*stream, 2), (std::vector<std::int16_t>{5, -6}));
}

TEST(ClipStreamTest, OnlyAClipOfTheGamesFormatOpens) {
    TempDir dir;
    dir.Write("short.wav", "RIFF");
    dir.Write("empty.wav", "");
    ASSERT_TRUE(ClipFile::Write(dir / "cut.wav", std::vector<std::int16_t>(100, 7)));
    // Leaves 25 of the 100 samples the header was written for.
    std::filesystem::resize_file(dir / "cut.wav", ClipFile::kHeaderBytes + 50);
    for (const char* name : {"short.wav", "empty.wav", "cut.wav", "missing.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ClipStream::Open(dir / name));
    }
}

TEST(ClipStreamTest, AFileCutShortWhilePlayingEndsWhereItNowEnds) {
    TempDir dir;
    std::vector<std::int16_t> samples(3 * ClipStream::kBlockSamples, 3);
    ASSERT_TRUE(ClipFile::Write(dir / "theme.wav", samples));
    auto stream = ClipStream::Open(dir / "theme.wav");
    ASSERT_TRUE(stream);
    EXPECT_EQ(Next(*stream, 10).size(), 10u);

    // Cut inside the second block: what is left still plays, looping.
    std::filesystem::resize_file(dir / "theme.wav",
                                 ClipFile::kHeaderBytes + 2 * (ClipStream::kBlockSamples + 100));
    // Only one block and 100 samples remain, so three blocks can be filled only by looping.
    EXPECT_EQ(Next(*stream, 3 * ClipStream::kBlockSamples).size(), 3 * ClipStream::kBlockSamples);

    // Nothing left at all: the stream gives nothing, and says so by coming back short.
    std::filesystem::resize_file(dir / "theme.wav", 0);
    stream->Rewind();
    EXPECT_EQ(Next(*stream, 50).size(), 0u);
}

}  // namespace
