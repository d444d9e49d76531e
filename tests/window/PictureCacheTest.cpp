#include "platform/sdl/PictureCache.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestSupport.h"
#include "platform/Log.h"

using namespace brimble::platform;
using namespace brimble::platform::sdl;
using namespace brimble::platform::sdl::testing;

namespace {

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
    for (float px = 1.0f; px <= 4000.0f; px *= 1.07f) {
        const int b = PictureCache::SizeBucket(px);
        EXPECT_GE(float(b), px) << "a picture is never drawn from a smaller raster";
        if (px > PictureCache::kMinBucket) {
            EXPECT_LE(float(b), px * 1.26f + 1.0f) << px;
        }
        EXPECT_GE(b, previous);
        previous = b;
    }
}

class PictureCacheFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        art.Write("red.svg", SquareSvg("#ff0000"));
        art.Write("half_red.svg", SquareSvg("#ff0000", 0.5));
        art.Write("broken.svg", "<svg this is not xml");
    }
    TempDir art;
    SoftwareTarget target{64, 64};
    PictureCache cache{target.renderer, art.Path()};
};

TEST_F(PictureCacheFixture, OneRasterPerBucketAndStyle) {
    SDL_Texture* a = cache.Get("red", {100, 100});
    ASSERT_NE(a, nullptr);
    // A pulse of a few per cent stays in the bucket: no new raster.
    EXPECT_EQ(cache.Get("red", {104, 104}), a);
    EXPECT_EQ(cache.Get("red", {100, 60}), a);  // squashed: still 100 wide
    EXPECT_EQ(cache.RasterCount(), 1);

    SDL_Texture* big = cache.Get("red", {300, 300});
    EXPECT_NE(big, a);
    int w = 0;
    int h = 0;
    SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, PictureCache::SizeBucket(300));
    EXPECT_EQ(h, w);
    EXPECT_NE(cache.Get("red", {100, 100}, true), a);  // the flash silhouette is its own
    EXPECT_EQ(cache.RasterCount(), 3);

    cache.Clear();
    EXPECT_EQ(cache.TextureCount(), 0);
    ASSERT_NE(cache.Get("red", {100, 100}), nullptr);
    EXPECT_EQ(cache.RasterCount(), 4);
}

TEST_F(PictureCacheFixture, MissingOrBrokenPicturesDrawNothingAndAreLoggedOnce) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.Get("nowhere", {50, 50}), nullptr);
        EXPECT_EQ(cache.Get("broken", {50, 50}), nullptr);
    }
    EXPECT_FALSE(cache.NaturalSize("nowhere"));
    EXPECT_EQ(log.Count("nowhere.svg"), 1);
    EXPECT_EQ(log.Count("broken.svg"), 1);
    EXPECT_EQ(cache.Get("red", {0, 50}), nullptr);
}

TEST_F(PictureCacheFixture, SeeThroughPicturesBlendWithTheirTrueColour) {
    // Cairo's premultiplied pixels must be undone, or half-transparent red turns dark.
    target.Clear(255, 255, 255);
    SDL_Texture* t = cache.Get("half_red", {64, 64});
    ASSERT_NE(t, nullptr);
    SDL_RenderCopy(target.renderer, t, nullptr, nullptr);
    const std::uint32_t p = target.At(32, 32);
    EXPECT_NEAR(Red(p), 255, 2);
    EXPECT_NEAR(Green(p), 128, 3);
    EXPECT_NEAR(Blue(p), 128, 3);

    target.Clear(0, 0, 0);
    SDL_Texture* white = cache.Get("red", {64, 64}, true);
    ASSERT_NE(white, nullptr);
    SDL_RenderCopy(target.renderer, white, nullptr, nullptr);
    EXPECT_EQ(target.At(10, 10) & 0xFFFFFFu, 0xFFFFFFu);
}

}  // namespace
