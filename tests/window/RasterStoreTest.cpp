/*
 * Checks that rasters kept on disk by RasterStore are interchangeable with fresh drawings of the
 * same SVG. Draw goes through SvgPicture, which uses the process-wide shared store, so tests pick
 * the folder with SetSharedDir and call Flush before relying on what was written. An empty folder
 * turns storing off and gives the reference drawing. Other tests damage stored files, edit the
 * source picture, or use a RasterStore of their own to check the size budget and the case without
 * a folder.
 */
#include "backends/desktop/RasterStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestSupport.h"
#include "backends/desktop/SvgPicture.h"
#include "engine/core/AppPaths.h"

using namespace brimble::engine;
using namespace brimble::engine::desktop;
using namespace brimble::engine::sdl::testing;
namespace fs = std::filesystem;

namespace {

struct Drawn {
    std::vector<std::uint32_t> pixels;
    Vec2 natural;
};

// What the game would draw of `file` now, through whatever store is shared.
Drawn Draw(const fs::path& file, int width, int height, const SDL_Rect& area, bool mirrored) {
    std::string error;
    const auto picture = SvgPicture::Open(file, error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // and an empty result returned.
    EXPECT_TRUE(picture) << error;
    if (!picture) return {};
    Drawn d;
    d.natural = picture->NaturalSize();
    EXPECT_TRUE(picture->Paint(width, height, area, mirrored, d.pixels));
    // Cut to exactly the area's pixels, so that comparing two drawings does not depend on any
    // extra length Paint leaves in the buffer.
    d.pixels.resize(std::size_t(area.w) * std::size_t(area.h));
    return d;
}

// Expects exactly one file with the extension, so callers must start from a cleared store holding
// a single picture. With none, the returned path is empty.
fs::path OnlyFile(const fs::path& dir, const std::string& extension) {
    fs::path found;
    int count = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == extension) found = e.path(), ++count;
    EXPECT_EQ(count, 1) << extension;
    return found;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class RasterStoreTest : public ::testing::Test {
  protected:
    // The shared store outlives each test, so it is detached here. This body runs before `_dir` is
    // destroyed, so the store no longer points at the folder by then.
    ~RasterStoreTest() override { RasterStore::SetSharedDir({}); }
    fs::path Store() const { return _dir.Path() / "store"; }
    TempDir _dir;
};

TEST_F(RasterStoreTest, StoredRastersAreThePixelsLibrsvgDraws) {
    struct Case {
        const char* id;
        int width, height;
        SDL_Rect area;
        bool mirrored;
    };
    // The two bg_far tiles together span the full width: 512 + 448 = 960. The crow is drawn both
    // ways round at one size, so a store that ignored mirroring would return the wrong pixels.
    const Case cases[] = {
        {"bg_far", 960, 540, {0, 0, 512, 540}, false},   // a window-size layer's first tile
        {"bg_far", 960, 540, {512, 0, 448, 540}, true},  // the last one, mirrored
        {"bird_Crow_fly_0", 77, 53, {0, 0, 77, 53}, false},
        {"bird_Crow_fly_0", 77, 53, {0, 0, 77, 53}, true},
        {"advert_panel", 301, 999, {10, 20, 30, 40}, false},  // an odd area of a tall raster
    };
    const fs::path art = fs::path(BRIMBLE_CONTENT_DIR) / "art";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.mirrored ? " mirrored" : ""));
        std::error_code ec;
        // Each case starts with no stored files, so `first` has to be drawn. The error_code
        // overload reports a failed removal without throwing.
        fs::remove_all(Store(), ec);
        const fs::path file = art / (std::string(c.id) + ".svg");
        // With no folder set, this drawing cannot come from the store and serves as the reference.
        RasterStore::SetSharedDir({});
        const Drawn librsvg = Draw(file, c.width, c.height, c.area, c.mirrored);

        RasterStore::SetSharedDir(Store());
        const Drawn first = Draw(file, c.width, c.height, c.area, c.mirrored);  // drawn, stored
        // Waits for the pending write; without it the next drawing could come before the file is
        // there.
        RasterStore::Shared().Flush();
        const Drawn second = Draw(file, c.width, c.height, c.area, c.mirrored);  // from the store
        EXPECT_EQ(first.pixels, librsvg.pixels);
        EXPECT_EQ(second.pixels, librsvg.pixels);
        EXPECT_EQ(second.natural, librsvg.natural);

        // The second came from the store: its raster is there and reads back the same.
        std::vector<std::uint32_t> read;
        // The key is made from the file's bytes and not its name, along with the full raster size,
        // the area and the mirroring. It must match the key used while drawing for the read below
        // to succeed.
        const RasterKey key{SvgSourceHash(ReadBytes(file)),
                            c.width,
                            c.height,
                            c.area.x,
                            c.area.y,
                            c.area.w,
                            c.area.h,
                            c.mirrored};
        ASSERT_TRUE(RasterStore::Shared().Read(key, read));
        read.resize(librsvg.pixels.size());
        EXPECT_EQ(read, librsvg.pixels);
        // No other size, area or mirroring finds it.
        RasterKey wider = key, moved = key, turned = key, edited = key;
        ++wider.width;
        ++moved.x;
        turned.mirrored = !turned.mirrored;
        // A different source hash stands for an edited picture.
        ++edited.source;
        for (const RasterKey& other : {wider, moved, turned, edited})
            EXPECT_FALSE(RasterStore::Shared().Read(other, read));
    }
}

TEST_F(RasterStoreTest, ADamagedFileIsIgnoredAndWrittenAgain) {
    using Damage = void (*)(std::string&);
    struct Case {
        const char* what;
        const char* extension;  // which file is damaged
        Damage damage;
    };
    // Bytes are changed with XOR and a non-zero mask, which is certain to alter them, whereas
    // assigning a fixed value might leave a byte as it was. Both kinds of file are covered: the
    // pixels and the record of the natural size.
    const Case cases[] = {
        {"empty", ".px", [](std::string& b) { b.clear(); }},
        {"header only", ".px", [](std::string& b) { b.resize(40); }},
        {"one byte short", ".px", [](std::string& b) { b.pop_back(); }},
        {"one byte more", ".px", [](std::string& b) { b.push_back('x'); }},
        {"a pixel changed", ".px", [](std::string& b) { b[b.size() / 2] ^= 0x10; }},
        {"its width changed", ".px", [](std::string& b) { b[16] ^= 1; }},
        {"another format version", ".px", [](std::string& b) { b[4] ^= 0x7F; }},
        {"size record garbled", ".size", [](std::string& b) { b[16] ^= 0x40; }},
        {"size record cut", ".size", [](std::string& b) { b.resize(8); }},
    };
    _dir.Write("drawn.svg", SquareSvg("#3080c0", 0.5));
    const fs::path file = _dir.Path() / "drawn.svg";
    const SDL_Rect area{0, 0, 64, 48};
    RasterStore::SetSharedDir({});
    const Drawn librsvg = Draw(file, 64, 48, area, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        // Clearing the store leaves one .px and one .size file after the drawing below, as
        // OnlyFile requires.
        fs::remove_all(Store(), ec);
        RasterStore::SetSharedDir(Store());
        Draw(file, 64, 48, area, false);
        RasterStore::Shared().Flush();
        const fs::path damaged = OnlyFile(Store(), c.extension);
        const std::string good = ReadBytes(damaged);
        std::string bytes = good;
        c.damage(bytes);
        WriteBytes(damaged, bytes);

        // The damage must not show in the result: pixels and natural size both have to match the
        // drawing made without a store.
        const Drawn again = Draw(file, 64, 48, area, false);
        EXPECT_EQ(again.pixels, librsvg.pixels);
        EXPECT_EQ(again.natural, librsvg.natural);
        RasterStore::Shared().Flush();
        // Comparing whole files also requires that storing the same raster twice gives identical
        // bytes under the same name.
        EXPECT_EQ(ReadBytes(damaged), good) << "written again";
    }
}

TEST_F(RasterStoreTest, AnEditedPictureIsDrawnAfresh) {
    RasterStore::SetSharedDir(Store());
    const SDL_Rect area{0, 0, 8, 8};
    _dir.Write("p.svg", SquareSvg("#ff0000"));
    const Drawn red = Draw(_dir.Path() / "p.svg", 8, 8, area, false);
    // Puts the red raster on disk first, so the second drawing has a stale file it could wrongly
    // pick up: path, size and area are all unchanged.
    RasterStore::Shared().Flush();
    _dir.Write("p.svg", SquareSvg("#0000ff"));
    const Drawn blue = Draw(_dir.Path() / "p.svg", 8, 8, area, false);
    // Pixels are 0xAARRGGBB, so opaque red is FF FF 00 00 and opaque blue FF 00 00 FF.
    EXPECT_EQ(red.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(blue.pixels[0], 0xFF0000FFu);
}

TEST_F(RasterStoreTest, TheFolderStaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    const std::vector<std::uint32_t> pixels(100 * 100, 0xFF123456u);  // 40 kB a file
    // Two rasters of 40,000 bytes fit in 100,000, but a third brings the pixels alone to 120,000,
    // so one has to go.
    RasterStore store(Store(), 100'000);
    // The keys differ only in the area's x, which is enough to make them separate files.
    const auto key = [](int n) { return RasterKey{1, 100, 100, n, 0, 100, 100, false}; };
    store.Write(key(0), pixels);
    store.Flush();
    store.Write(key(1), pixels);
    // Flushing after each write settles the order in which the files arrive, which the choice of
    // file to drop depends on.
    store.Flush();
    std::vector<std::uint32_t> read;
    ASSERT_TRUE(store.Read(key(0), read));  // now the more recently used
    store.Write(key(2), pixels);
    store.Flush();
    std::uint64_t total = 0;
    for (const auto& e : fs::directory_iterator(Store())) total += e.file_size();
    EXPECT_LE(total, 100'000u);
    EXPECT_TRUE(store.Read(key(0), read));
    // Key 1 was written after key 0 but not used since, so it is the one dropped; going by age of
    // writing alone would have dropped key 0.
    EXPECT_FALSE(store.Read(key(1), read));
    EXPECT_TRUE(store.Read(key(2), read));
}

TEST_F(RasterStoreTest, AStoreWithNoFolderKeepsNothing) {
    // An empty folder is a valid way to switch storing off: Write and Flush can still be called,
    // and Read reports a miss.
    RasterStore store({});
    const std::vector<std::uint32_t> pixels(4, 1u);
    const RasterKey key{1, 2, 2, 0, 0, 2, 2, false};
    store.Write(key, pixels);
    store.Flush();
    std::vector<std::uint32_t> read;
    EXPECT_FALSE(store.Read(key, read));
}

}  // namespace
