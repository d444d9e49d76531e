/*
 * Writes clips as WAV files and reads them back, checking both the samples and the raw bytes on
 * disk. One good file is then damaged one field or one cut at a time, and each result must give a
 * sample count of 0 and no samples at all, never a partial clip.
 */
#include "engine/audio/ClipFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "data/TempDir.h"

using namespace brimble::engine;
using brimble::testing::TempDir;

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ClipFileTest, SamplesComeBackAsWrittenInAStandardWaveFile) {
    TempDir dir;
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 12345, -2};
    ASSERT_TRUE(ClipFile::Write(dir / "clip.wav", samples));
    EXPECT_EQ(ClipFile::SampleCount(dir / "clip.wav"), samples.size());
    EXPECT_EQ(ClipFile::Read(dir / "clip.wav"), samples);
    EXPECT_FALSE(std::filesystem::exists(dir / "clip.wav.part"));

    // Little-endian PCM, mono, 16-bit, 44100 Hz: what any WAV reader takes.
    const std::string b = Bytes(dir / "clip.wav");
    ASSERT_EQ(b.size(), 44 + 2 * samples.size());
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(std::uint8_t(b[22]), 1);  // channels
    // 44100 is 0xAC44, so these bytes are 0x44 and then 0xAC. The shift binds before the |, and
    // only the low 16 bits of the rate are compared.
    EXPECT_EQ(std::uint8_t(b[24]) | std::uint8_t(b[25]) << 8, 44100 & 0xffff);
    EXPECT_EQ(std::uint8_t(b[44 + 6]), 0xff);  // 32767, low byte first
    EXPECT_EQ(std::uint8_t(b[44 + 7]), 0x7f);
}

TEST(ClipFileTest, AnythingButAClipOfTheGamesFormatReadsAsNothing) {
    TempDir dir;
    ASSERT_TRUE(ClipFile::Write(dir / "good.wav", std::vector<std::int16_t>(100, 7)));
    const std::string good = Bytes(dir / "good.wav");
    // Overwrites as many bytes as it is given, so the file keeps its length and only the field at
    // that offset changes.
    const auto with = [&](std::size_t at, std::string bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The good file is 244 bytes: 44 of header and 100 samples. Offset 40 holds the byte count of
    // the samples, so a 1 there is half a sample. Strings with zero bytes are given a length, or
    // they would end at the first zero.
    const Case cases[] = {
        {"empty file", ""},
        {"header cut short", good.substr(0, 30)},
        {"samples cut short", good.substr(0, good.size() - 10)},
        {"odd sample bytes", with(40, std::string("\x01\x00\x00\x00", 4))},
        {"no samples", with(40, std::string(4, '\0')).substr(0, 44)},
        {"not RIFF", with(0, "RIFX")},
        {"stereo", with(22, std::string("\x02", 1))},
        {"another rate", with(24, std::string("\x80\xbb\x00\x00", 4))},  // 48000
        {"8-bit", with(34, std::string("\x08", 1))},
        {"compressed", with(20, std::string("\x03", 1))},
        {"extra chunk before the samples", with(36, "LIST")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = dir.Write("bad.wav", c.bytes);
        EXPECT_EQ(ClipFile::SampleCount(file), 0u);
        EXPECT_EQ(ClipFile::Read(file), std::nullopt);
    }
    EXPECT_EQ(ClipFile::SampleCount(dir / "missing.wav"), 0u);
    EXPECT_EQ(ClipFile::Read(dir / "missing.wav"), std::nullopt);
    // The folders above the file do not exist, and Write reports failure instead of creating them.
    EXPECT_FALSE(ClipFile::Write(dir / "no" / "such" / "folder.wav", {}));
}

}  // namespace
