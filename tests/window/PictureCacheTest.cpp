/*
 * Checks how the picture cache chooses raster sizes, cuts rasters into tiles, spends a frame's
 * time and gives memory back. Find chooses a raster for a picture, size and style, TileTexture or
 * Prepare fills its tiles with pixels, and EndFrame closes the frame and drops what is idle or
 * over budget. Much of the behaviour depends on what earlier frames did, so the place of each
 * EndFrame is part of the test. Time comes from a stepped clock where it matters, which makes the
 * budget tests independent of the machine. Counting pictures replace the SVG ones where the number
 * of painting passes is the question.
 */
#include "backends/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "SdlTestSupport.h"
#include "backends/desktop/SvgPicture.h"
#include "engine/core/Log.h"
#include "engine/store/ContentFolder.h"
#include "engine/store/MemoryContent.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using namespace brimble::engine::sdl::testing;

namespace {

// Sizes that make no sense (negative, zero, NaN) fall to the smallest bucket and huge ones to the
// largest. Between them a size rounds up to the next step, so 16 stays 16 and 16.5 becomes 20.
TEST(PictureCacheTest, SizeBucketsCoverEverySizeWithLittleWaste) {
    struct Case {
        float pixels;
        int bucket;
    };
    const Case cases[] = {
        {-5.0f, PictureCache::kMinBucket},
        {0.0f, PictureCache::kMinBucket},
        {NAN, PictureCache::kMinBucket},
        {16.0f, 16},
        {16.5f, 20},
        {20.0f, 20},
        {1e9f, PictureCache::kMaxBucket},
        {PictureCache::kMaxBucket + 1.0f, PictureCache::kMaxBucket},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureCache::SizeBucket(c.pixels), c.bucket) << c.pixels;

    int previous = 0;
    // Steps of 7% are finer than the buckets, so a bucket is met more than once on the way up. The
    // largest bucket has to reach the end of this range, or the first check fails.
    for (float px = 1.0f; px <= 4000.0f; px *= 1.07f) {
        const int b = PictureCache::SizeBucket(px);
        EXPECT_GE(float(b), px) << "a picture is never drawn from a smaller raster";
        // Below the smallest bucket the waste has no bound: 1 pixel still gets the whole bucket.
        if (px > PictureCache::kMinBucket) {
            EXPECT_LE(float(b), px * 1.26f + 1.0f) << px;
        }
        // A larger size must never get a smaller bucket.
        EXPECT_GE(b, previous);
        previous = b;
    }
}

TEST(PictureCacheTest, TilesCoverTheRasterExactlyAndStayWithinTheirLimits) {
    struct Case {
        int width, height, tileWidth, tileHeight;
        int columns, rows;
    };
    const Case cases[] = {
        {100, 50, 512, 16384, 1, 1},     // small: one texture
        {512, 512, 512, 16384, 1, 1},    // exactly the limit
        {513, 40, 512, 16384, 2, 1},     // one pixel over
        {4320, 1296, 512, 16384, 9, 1},  // the widest street layer at 1920 x 1080
        {6480, 432, 512, 16384, 13, 1},
        {1000, 9000, 512, 4096, 2, 3},  // a renderer with a texture limit
        {1, 1, 512, 16384, 1, 1},
    };
    // The count per side is the length over the limit, rounded up: 4320 / 512 gives 9 columns of
    // 480, and 9000 / 4096 gives 3 rows of 3000.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto tiles = PictureCache::TileAreas(c.width, c.height, c.tileWidth, c.tileHeight);
        ASSERT_EQ(int(tiles.size()), c.columns * c.rows);
        // One counter per pixel shows gaps as 0 and overlaps as 2, which comparing total areas
        // could miss when both occur.
        std::vector<int> covered(std::size_t(c.width) * std::size_t(c.height), 0);
        int narrowest = c.width;
        int widest = 0;
        for (const SDL_Rect& t : tiles) {
            EXPECT_LE(t.w, c.tileWidth);
            EXPECT_LE(t.h, c.tileHeight);
            narrowest = std::min(narrowest, t.w);
            widest = std::max(widest, t.w);
            for (int y = t.y; y < t.y + t.h; ++y)
                for (int x = t.x; x < t.x + t.w; ++x)
                    ++covered[std::size_t(y) * std::size_t(c.width) + std::size_t(x)];
        }
        // 513 pixels must split into 256 and 257, not into 512 and 1.
        EXPECT_LE(widest - narrowest, 1) << "tiles are near-equal, no sliver at the end";
        EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }))
            << "every pixel in exactly one tile";
    }
}

// A test is a run of frames on one cache: draws, then EndFrame, then more draws. Without a stepped
// clock or a set budget the cache keeps its defaults.
class PictureCacheFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        art.Write("art/red.svg", SquareSvg("#ff0000"));
        art.Write("art/half_red.svg", SquareSvg("#ff0000", 0.5));
        art.Write("art/blue.svg", SquareSvg("#0000ff"));
        art.Write("art/broken.svg", "<svg this is not xml");
    }
    // Draws `id` at `size` on this frame and rasterises every tile of the raster it gets.
    PictureCache::Raster* Draw(const char* id, Vec2 size, PictureStyle style = {}) {
        // A null raster means there is nothing to draw. Tiles are asked for one at a time, and
        // each request also counts as drawing the tile in this frame, which protects it from
        // removal. The raster stays the cache's own.
        PictureCache::Raster* r = cache.Find(id, size, style);
        if (r)
            for (std::size_t i = 0; i < r->tiles.size(); ++i) cache.TileTexture(*r, i);
        return r;
    }
    // Draws `id` at `size`: whether its first tile got pixels this frame.
    bool Drawn(const char* id, Vec2 size) {
        // False covers two cases: no raster at all, or a raster whose tile was put off for lack of
        // time. The sizes used with it are small enough for a single tile.
        PictureCache::Raster* r = Draw(id, size);
        return r != nullptr && r->tiles[0].texture != nullptr;
    }
    // Every reading of the cache's clock is `step` on from the one before.
    void StepTheClockBy(std::chrono::milliseconds step) {
        // Cost is measured in clock readings, not in real work, so a piece of work timed by one
        // reading before and one after takes exactly `step`. Adding a reading to the cache shifts
        // the sums in the budget tests.
        cache.SetClock([this, step] { return now += step; });
    }
    std::chrono::steady_clock::time_point now{};
    TempDir art;
    SoftwareTarget target{64, 64};
    desktop::SvgPictureSource source{std::make_shared<ContentFolder>(art.Path())};
    // Declared last and so destroyed first, while the renderer that its textures belong to is
    // still there.
    PictureCache cache{target.renderer, source};
};

TEST_F(PictureCacheFixture, APictureAtRestGetsARasterOfExactlyItsDrawnSize) {
    // Each side rounds to whole pixels by itself: 100.4 to 100 and 60.6 to 61.
    PictureCache::Raster* first = Draw("red", {100.4f, 60.6f});  // stretched to another shape
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->exact) << "the first time, its size is all there is to go by";
    EXPECT_EQ(first->width, 100);
    EXPECT_EQ(first->height, 61);
    cache.EndFrame();
    // This size rounds to the same pixels, so the raster already made is used again.
    EXPECT_EQ(Draw("red", {100.0f, 61.0f}), first);

    // Pulsing: every frame another size, so the size buckets serve until it settles.
    int rasters = cache.RasterCount();
    // All four sizes fall into one bucket, that of 116. Other numbers might cross into a second
    // bucket and break the count below.
    for (float size : {104.0f, 108.0f, 112.0f, 116.0f}) {
        PictureCache::Raster* r = Draw("red", {size, size});
        EXPECT_FALSE(r->exact) << size;
        EXPECT_EQ(r->width, PictureCache::SizeBucket(116.0f));
        cache.EndFrame();
    }
    EXPECT_EQ(cache.RasterCount(), rasters + 1) << "one bucket raster for the whole pulse";
    // The loop's last frame drew 116 too, so the size has now held over two frames.
    PictureCache::Raster* settled = Draw("red", {116.0f, 116.0f});
    EXPECT_TRUE(settled->exact) << "the same size two frames running";
    EXPECT_EQ(settled->width, 116);

    // Its flash comes at the size it settled at, and is exact at once.
    EXPECT_TRUE(Draw("red", {116.0f, 116.0f}, {true, false})->exact);
    // Two places drawing the same picture at two sizes, each at rest: both exact next frame.
    cache.EndFrame();
    Draw("red", {116.0f, 116.0f});
    // The picture already has a history, so a size not seen in the frame before is taken as moving
    // and gets a bucket.
    EXPECT_FALSE(Draw("red", {30.0f, 30.0f})->exact);
    cache.EndFrame();
    Draw("red", {116.0f, 116.0f});
    EXPECT_TRUE(Draw("red", {30.0f, 30.0f})->exact);

    // RasterCount is a running total of rasters made. Clear empties the textures but does not set
    // it back, hence one more after the redraw.
    rasters = cache.RasterCount();
    cache.Clear();
    EXPECT_EQ(cache.TextureCount(), 0);
    EXPECT_EQ(cache.TextureBytes(), 0u);
    EXPECT_TRUE(Draw("red", {30.0f, 30.0f})->exact);
    EXPECT_EQ(cache.RasterCount(), rasters + 1);
}

TEST_F(PictureCacheFixture, WideRastersAreTiledAndOnlyTheTilesDrawnAreRasterised) {
    // 2000 pixels need four tiles of 500 each.
    PictureCache::Raster* wide = cache.Find("red", {2000.0f, 100.0f});
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->tiles.size(), 4u);
    EXPECT_EQ(cache.TextureCount(), 0) << "nothing rasterised until a tile is drawn";
    // The third tile is taken first, to show that tiles are made singly and in any order.
    SDL_Texture* t = cache.TileTexture(*wide, 2);
    ASSERT_NE(t, nullptr);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, wide->tiles[2].area.w);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(cache.TileTexture(*wide, 2), t);
    EXPECT_EQ(cache.TextureCount(), 1);
    // Four bytes a pixel: 500 x 100 x 4 = 200,000 for the one tile.
    EXPECT_EQ(cache.TextureBytes(), std::uint64_t(w) * 100 * 4);
    EXPECT_TRUE(wide->tiles[2].opaque);
    const std::size_t shown[] = {0, 2, 3};  // tile 2 is there already; 1 is off screen
    // Prepare takes the indices of the tiles in view, makes those without a texture and keeps the
    // others as they are.
    cache.Prepare(*wide, shown);
    EXPECT_EQ(cache.TileTexture(*wide, 2), t);
    EXPECT_NE(wide->tiles[0].texture, nullptr);
    EXPECT_EQ(wide->tiles[1].texture, nullptr);
    EXPECT_NE(wide->tiles[3].texture, nullptr);
    EXPECT_EQ(cache.TextureCount(), 3);

    // Far too large to hold exactly: stretched from its largest bucket.
    PictureCache::Raster* huge = cache.Find("red", {1e6f, 1e6f});
    // Only Find is called for this one, so no pixels of such a size are ever made.
    EXPECT_FALSE(huge->exact);
    EXPECT_EQ(huge->width, PictureCache::kMaxBucket);
}

TEST_F(PictureCacheFixture, TilesGoWhenIdleOrOverBudgetButNeverThoseOfTheFrame) {
    Draw("red", {40.0f, 40.0f});
    Draw("half_red", {50.0f, 50.0f});
    cache.EndFrame();
    EXPECT_EQ(cache.TextureCount(), 2);

    // Over budget: the tiles not drawn this frame go, least recently drawn first.
    cache.SetByteBudget(50 * 50 * 4);
    // The two tiles hold 6,400 and 10,000 bytes against a budget of 10,000. Drawing this one again
    // leaves the other as the only tile that may go.
    Draw("red", {40.0f, 40.0f});
    cache.EndFrame();
    EXPECT_EQ(cache.TextureCount(), 1);
    EXPECT_EQ(cache.TextureBytes(), 40u * 40 * 4);
    // No tile fits into one byte, so this leaves the rule for tiles of the current frame to decide
    // alone.
    cache.SetByteBudget(1);
    Draw("red", {40.0f, 40.0f});
    cache.EndFrame();
    EXPECT_EQ(cache.TextureCount(), 1) << "what the frame drew stays, whatever the budget";

    // Idle: gone after kIdleFrames frames without being drawn, and rasterised again when needed.
    cache.SetByteBudget(PictureCache::kDefaultByteBudget);
    // The 60 frames beyond the limit leave room for a sweep that does not run at each EndFrame.
    for (std::uint64_t f = 0; f < PictureCache::kIdleFrames + 60; ++f) cache.EndFrame();
    EXPECT_EQ(cache.TextureCount(), 0);
    const int rasters = cache.RasterCount();
    ASSERT_NE(Draw("red", {40.0f, 40.0f}), nullptr);
    EXPECT_EQ(cache.RasterCount(), rasters + 1);
}

TEST_F(PictureCacheFixture, AFrameOutOfTimeLeavesNewPicturesToTheNextFrames) {
    // Opening a picture, or rasterising it, costs 4 ms.
    StepTheClockBy(std::chrono::milliseconds(4));
    // Opening and rasterising the first picture takes 4 + 4 = 8 ms, already past the 6 allowed, so
    // whatever comes next in this frame is late.
    cache.SetFrameBudget(std::chrono::milliseconds(6));

    EXPECT_TRUE(Drawn("red", {40.0f, 40.0f})) << "what a frame makes first is always made";
    EXPECT_FALSE(Drawn("half_red", {50.0f, 50.0f})) << "not even opened: the frame's time is up";
    EXPECT_FALSE(Drawn("red", {30.0f, 30.0f})) << "a new size of a known picture waits too";
    EXPECT_FALSE(cache.NaturalSizeInTime("blue")) << "a painter keeping its shape waits too";
    // NaturalSize opens the picture whatever the time, as its answer must tell a missing picture
    // from a late one. NaturalSizeInTime gives way to the budget.
    EXPECT_TRUE(cache.NaturalSize("blue")) << "asked whether it exists, it is opened";
    EXPECT_EQ(cache.TextureCount(), 1);
    cache.EndFrame();

    EXPECT_TRUE(Drawn("red", {40.0f, 40.0f})) << "made ones are drawn, whatever the time";
    // Nothing new was made before it in this frame, so it now has the place that is always served.
    EXPECT_TRUE(Drawn("half_red", {50.0f, 50.0f}));
    const PictureCache::Raster* late = cache.Find("half_red", {50.0f, 50.0f});
    EXPECT_TRUE(late->exact) << "a late picture is made at the size it is drawn, as any other";

    // No limit (a screenshot): the frame makes all it draws.
    cache.EndFrame();
    cache.Clear();
    // An empty budget means no limit, though the clock still steps 4 ms at each reading.
    cache.SetFrameBudget({});
    EXPECT_TRUE(Drawn("red", {40.0f, 40.0f}));
    EXPECT_TRUE(Drawn("half_red", {50.0f, 50.0f}));
}

TEST_F(PictureCacheFixture, APassLikelyToRunPastTheFramesTimeWaitsUnlessItComesFirst) {
    // Opening costs 4 ms, and the first pass, 40 x 40, 4 ms.
    StepTheClockBy(std::chrono::milliseconds(4));
    // The first picture uses 8 of the 20 ms and sets the rate: 1,600 pixels in 4 ms. Opening the
    // second takes the total to 12, and its 10,000 pixels would need 6.25 times 4 ms.
    cache.SetFrameBudget(std::chrono::milliseconds(20));

    EXPECT_TRUE(Drawn("red", {40.0f, 40.0f}));
    EXPECT_FALSE(Drawn("blue", {100.0f, 100.0f}))
        << "six times the pixels at that rate would take 25 ms, 8 are left";
    // Opening it brings the total to 16 ms. Its 400 pixels are a quarter of the first pass, about
    // 1 ms, and 4 are left.
    EXPECT_TRUE(Drawn("half_red", {20.0f, 20.0f})) << "a small one still fits";
    cache.EndFrame();
    // Its 25 ms exceed even a whole frame's budget, so without the rule for first passes this
    // picture would never appear.
    EXPECT_TRUE(Drawn("blue", {100.0f, 100.0f})) << "the next frame's first pass always runs";
}

TEST_F(PictureCacheFixture, AFrameLeftToTheNextMakesNothingButNeverTwoInARow) {
    StepTheClockBy(std::chrono::milliseconds(1));
    cache.SetFrameBudget(std::chrono::milliseconds(6));
    // A reference to the cache's own budget, so what is set here governs the draws below.
    MakingBudget& making = cache.Budget();
    making.LeaveToNextFrame();
    EXPECT_FALSE(Drawn("red", {40.0f, 40.0f})) << "a long input and step: nothing new";
    cache.EndFrame();
    // If this were honoured twice running, a game with steadily slow frames would never get its
    // pictures.
    making.LeaveToNextFrame();
    EXPECT_TRUE(Drawn("red", {40.0f, 40.0f})) << "left to the next frame once, not twice";
    cache.EndFrame();
    // The frame before made something, so leaving one out is allowed again.
    making.LeaveToNextFrame();
    EXPECT_FALSE(Drawn("blue", {40.0f, 40.0f}));
}

// A picture of one opaque colour that counts the areas it is asked to draw.
class CountingPicture : public Picture {
  public:
    // The list belongs to the test and is held by reference, which also lets the const Paint add
    // to it. It must outlive the picture.
    CountingPicture(int mostTiles, std::vector<SDL_Rect>& painted)
        : _mostTiles(mostTiles), _painted(painted) {}
    Vec2 NaturalSize() const override { return {2000.0f, 10.0f}; }
    PixelLayout Layout() const override { return {}; }
    // Tells the cache how many neighbouring tiles it may ask for in one Paint call.
    int MostTilesPerPass() const override { return _mostTiles; }
    // The area can span several tiles, and the pixels returned cover exactly that area, row after
    // row. The top byte 0xFF makes them opaque.
    bool Paint(int, int, const SDL_Rect& area, bool,
               std::vector<std::uint32_t>& pixels) const override {
        _painted.push_back(area);
        pixels.assign(std::size_t(area.w) * std::size_t(area.h), 0xFF336699u);
        return true;
    }

  private:
    int _mostTiles;
    std::vector<SDL_Rect>& _painted;
};

// Answers any name with a new counting picture; all of them write to the same list.
class CountingSource : public PictureSource {
  public:
    CountingSource(int mostTiles, std::vector<SDL_Rect>& painted)
        : _mostTiles(mostTiles), _painted(painted) {}
    std::unique_ptr<Picture> Open(std::string_view, std::string&) const override {
        return std::make_unique<CountingPicture>(_mostTiles, _painted);
    }
    std::string NameOf(std::string_view id) const override { return std::string(id); }

  private:
    int _mostTiles;
    std::vector<SDL_Rect>& _painted;
};

TEST(PictureCacheTest, APassDrawsAsManyNeighbouringTilesAsThePictureTakesAtOnce) {
    struct Case {
        int mostTiles;
        std::size_t passes;  // for the four tiles of a 2,000-pixel row
    };
    // Four tiles at four, two or one a pass take 1, 2 or 4 passes. Each case has its own cache, so
    // no tile is left over from the one before.
    for (const Case c : {Case{4, 1}, Case{2, 2}, Case{1, 4}}) {
        SCOPED_TRACE(c.mostTiles);
        std::vector<SDL_Rect> painted;
        CountingSource source(c.mostTiles, painted);
        SoftwareTarget target{64, 64};
        PictureCache cache(target.renderer, source);
        PictureCache::Raster* wide = cache.Find("wide", {2000.0f, 10.0f});
        ASSERT_EQ(wide->tiles.size(), 4u);
        const std::size_t all[] = {0, 1, 2, 3};
        cache.Prepare(*wide, all);
        EXPECT_EQ(painted.size(), c.passes);
        // All four tiles have their texture even when painted in a single pass, so the cache must
        // have cut the pass up among them.
        for (const PictureCache::Tile& tile : wide->tiles) EXPECT_NE(tile.texture, nullptr);
    }
}

TEST_F(PictureCacheFixture, MissingOrBrokenPicturesDrawNothingAndAreLoggedOnce) {
    LogCapture log;
    // Asking three times shows that a failure is remembered: a picture that failed is not logged
    // anew on each frame.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Find("nowhere", {50, 50}), nullptr);
        EXPECT_EQ(cache.Find("broken", {50, 50}), nullptr);
    }
    EXPECT_FALSE(cache.NaturalSize("nowhere"));
    EXPECT_EQ(log.Count("nowhere.svg"), 1);
    EXPECT_EQ(log.Count("broken.svg"), 1);
    // The picture exists, but a size of zero or NaN leaves nothing to draw.
    EXPECT_EQ(cache.Find("red", {0, 50}), nullptr);
    EXPECT_EQ(cache.Find("red", {NAN, 50}), nullptr);
}

// The pictures are the content's, wherever the backend keeps it: here in memory, named in the
// log as the content names them.
TEST(PictureCacheTest, PicturesComeFromTheContentTheBackendHands) {
    auto content = std::make_shared<MemoryContent>();
    content->Put("art/red.svg", SquareSvg("#ff0000"));
    SoftwareTarget target{64, 64};
    desktop::SvgPictureSource source{content};
    PictureCache cache{target.renderer, source};
    PictureCache::Raster* r = cache.Find("red", {20, 20});
    ASSERT_NE(r, nullptr);
    EXPECT_NE(cache.TileTexture(*r, 0), nullptr);
    LogCapture log;
    // The identifier alone is given; the log must show the full name under which the content was
    // searched.
    EXPECT_EQ(cache.Find("blue", {20, 20}), nullptr);
    EXPECT_EQ(log.Count("picture not found: art/blue.svg"), 1);
}

TEST_F(PictureCacheFixture, AMirroredRasterIsThePictureTurnedRound) {
    // A see-through shape inside a moved group, as the pedestrians' cheeks are, on the left;
    // a plain one on the right.
    art.Write("art/sides.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 8' width='64' "
              "height='8'><g transform='translate(10 4)'><ellipse rx='8' ry='4' fill='#ff0000' "
              "opacity='0.5'/></g><rect x='40' width='16' height='8' fill='#0000ff'/></svg>");
    // The tile is 64 x 8 and the copy stretches it over the whole 64 x 64 target. Columns stay one
    // to one while each picture row becomes eight, so row 4 shows the picture's first row.
    const auto draw = [&](bool mirrored) {
        target.Clear(0, 0, 0);
        PictureCache::Raster* r = Draw("sides", {64, 8}, {false, mirrored});
        SDL_RenderCopy(target.renderer, r->tiles[0].texture, nullptr, nullptr);
        std::vector<std::uint32_t> row;
        for (int x = 0; x < 64; ++x) row.push_back(target.At(x, 4));
        return row;
    };
    const auto plain = draw(false);
    auto mirrored = draw(true);
    EXPECT_NEAR(Red(plain[10]), 128, 6);
    EXPECT_EQ(Blue(plain[48]), 255);
    std::reverse(mirrored.begin(), mirrored.end());
    // The comparison is exact, so the softened edges must be mirrored to the last bit too, not
    // just the shapes.
    EXPECT_EQ(mirrored, plain);
}

TEST_F(PictureCacheFixture, SeeThroughPicturesBlendWithTheirTrueColour) {
    // Cairo's premultiplied pixels must be undone, or half-transparent red turns dark.
    target.Clear(255, 255, 255);
    PictureCache::Raster* r = Draw("half_red", {64, 64});
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->tiles[0].opaque);
    SDL_RenderCopy(target.renderer, r->tiles[0].texture, nullptr, nullptr);
    const std::uint32_t p = target.At(32, 32);
    // Half red over white gives 255 for red and about 128 for the other two. With premultiplied
    // pixels the red would enter as 128 and come out near 191.
    EXPECT_NEAR(Red(p), 255, 2);
    EXPECT_NEAR(Green(p), 128, 3);
    EXPECT_NEAR(Blue(p), 128, 3);

    target.Clear(0, 0, 0);
    // The first style flag makes the picture's pixels white, as a flash needs: the source is red,
    // yet the result must hold no trace of it.
    PictureCache::Raster* white = Draw("red", {64, 64}, {true, false});
    ASSERT_NE(white, nullptr);
    SDL_RenderCopy(target.renderer, white->tiles[0].texture, nullptr, nullptr);
    EXPECT_EQ(target.At(10, 10) & 0xFFFFFFu, 0xFFFFFFu);
}

}  // namespace
