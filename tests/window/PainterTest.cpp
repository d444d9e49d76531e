#include "backends/sdl/Painter.h"

#include <gtest/gtest.h>

#include <chrono>

#include "SdlTestSupport.h"
#include "backends/desktop/FontFinder.h"
#include "backends/desktop/SvgPicture.h"
#include "engine/store/ContentFolder.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;
using namespace brimble::engine::sdl::testing;

namespace {

// Red on its left half, blue on its right.
const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 10' width='200' height='10'>"
    "<rect width='100' height='10' fill='#ff0000'/>"
    "<rect x='100' width='100' height='10' fill='#0000ff'/></svg>";

class PainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        art.Write("art/halves.svg", kHalves);
        art.Write("art/red.svg", SquareSvg("#ff0000"));
        art.Write("art/half_red.svg", SquareSvg("#ff0000", 0.5));
        target.Clear(0, 0, 0);
    }
    // The colour of row `y` from `x0` to `x1` (exclusive): 'r', 'b', 'w' (white), '.' (black)
    // or '?', one letter per pixel.
    std::string Row(int y, int x0, int x1) {
        std::string row;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = target.At(x, y) & 0xFFFFFFu;
            row += p == 0xFF0000u   ? 'r'
                   : p == 0x0000FFu ? 'b'
                   : p == 0xFFFFFFu ? 'w'
                   : p == 0u        ? '.'
                                    : '?';
        }
        return row;
    }
    TempDir art;
    SoftwareTarget target{400, 20};
    desktop::SvgPictureSource source{std::make_shared<ContentFolder>(art.Path())};
    desktop::FontFinder fonts;
    PictureCache pictures{target.renderer, source};
    TextCache texts{target.renderer, fonts};
    Painter painter{target.renderer, pictures, texts};
};

TEST_F(PainterTest, AWideLayerIsDrawnFromItsVisibleTilesWithoutSeams) {
    // 3000 wide from x = -1300: the window shows the picture's pixels 1300 to 1700, which lie
    // in two of its six tiles; red and blue meet at the picture's middle, 200 on screen.
    const Color white{1, 1, 1, 1};
    painter.DrawPicture("halves", {-1300.4f, 0.0f, 3000.0f, 20.0f}, white);
    EXPECT_EQ(pictures.TextureCount(), 2);
    EXPECT_EQ(Row(10, 0, 200), std::string(200, 'r'));
    EXPECT_EQ(Row(10, 200, 400), std::string(200, 'b'));

    // Mirrored, the halves change sides, and the same two places are drawn.
    target.Clear(0, 0, 0);
    painter.DrawPicture("halves", {-1300.4f, 0.0f, 3000.0f, 20.0f}, white, true);
    EXPECT_EQ(Row(10, 0, 200), std::string(200, 'b'));
    EXPECT_EQ(Row(10, 200, 400), std::string(200, 'r'));

    // Tile edges land on whole pixels wherever the layer scrolls to.
    for (float x : {-1000.0f, -1250.5f, -1499.49f, -1500.51f, -1777.77f}) {
        target.Clear(0, 0, 0);
        painter.DrawPicture("halves", {x, 0.0f, 3000.0f, 20.0f}, white);
        const std::string row = Row(10, 0, 400);
        EXPECT_EQ(row.find_first_not_of("rb"), std::string::npos) << x << ": " << row;
        EXPECT_EQ(row.find("br"), std::string::npos) << x;
    }
}

TEST_F(PainterTest, OpaquePicturesStillFadeAndFlash) {
    target.Clear(255, 255, 255);
    painter.DrawPicture("red", {0, 0, 20, 20}, {1, 1, 1, 1});
    EXPECT_EQ(Row(10, 0, 20), std::string(20, 'r'));
    painter.DrawPicture("red", {20, 0, 20, 20}, {1, 1, 1, 0.5f});
    const std::uint32_t faded = target.At(30, 10);
    EXPECT_EQ(Red(faded), 255);
    EXPECT_NEAR(Green(faded), 128, 2) << "half see-through, though every pixel is opaque";
    painter.DrawPicture("red", {40, 0, 20, 20}, {1, 1, 1, 1}, false, false, 1.0f);
    EXPECT_EQ(Row(10, 40, 60), std::string(20, 'w')) << "a full flash whitens the picture";
}

TEST_F(PainterTest, NewTextWaitsForAFrameWithTimeLeftAndWhatIsMadeIsAlwaysDrawn) {
    texts.ShareBudget(&pictures.Budget());
    pictures.SetFrameBudget(std::chrono::milliseconds(6));
    const auto lit = [this] {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 400; ++x)
                if ((target.At(x, y) & 0xFFFFFFu) != 0) return true;
        return false;
    };
    painter.DrawText("Go", {0, 0, 100, 20}, 16, TextAlignment::Left, Color::White(), false, false);
    ASSERT_TRUE(lit()) << "a frame with time left makes the line";
    pictures.EndFrame();

    target.Clear(0, 0, 0);
    pictures.Budget().LeaveToNextFrame();
    painter.DrawText("Stop", {0, 0, 100, 20}, 16, TextAlignment::Left, Color::White(), false,
                     false);
    EXPECT_FALSE(lit()) << "no time left: the new line waits";
    painter.DrawText("Go", {0, 0, 100, 20}, 16, TextAlignment::Left, Color::White(), false, false);
    EXPECT_TRUE(lit()) << "a line made before is drawn whatever the time";
}

TEST_F(PainterTest, AFrameStartsOnItsBackgroundUnlessItsFirstPictureHidesItAll) {
    // The software renderer leaves out the clear when the first drawing covers the output
    // with opaque pixels; wherever it does not, the last frame must not show through.
    struct Case {
        const char* what;
        const char* picture;  // null: a red rectangle
        PixelRect rect;
        float alpha;
        bool flipX;
        char left, right;  // the colour then at x = 100 and x = 300
    };
    const Case cases[] = {
        {"an opaque picture over all", "red", {0, 0, 400, 20}, 1, false, 'r', 'r'},
        {"a wide tiled layer over all", "halves", {-1300, 0, 3000, 20}, 1, false, 'r', 'b'},
        {"a mirrored picture over all", "halves", {0, 0, 400, 20}, 1, true, 'b', 'r'},
        {"an opaque picture over half", "red", {0, 0, 200, 20}, 1, false, 'r', '.'},
        {"an opaque picture faded", "red", {0, 0, 400, 20}, 0.5f, false, '?', '?'},
        {"a see-through picture", "half_red", {0, 0, 400, 20}, 1, false, '?', '?'},
        {"an opaque fill over all", nullptr, {0, 0, 400, 20}, 1, false, 'r', 'r'},
        {"an opaque fill over half", nullptr, {200, 0, 200, 20}, 1, false, '.', 'r'},
        {"nothing", "red", {0, 0, 400, 20}, 0, false, '.', '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame before: white all over.
        painter.BeginFrame({0, 0, 0, 255});
        painter.FillRect({0, 0, 400, 20}, {1, 1, 1, 1});
        painter.FinishFrame();
        ASSERT_EQ(Row(10, 0, 400), std::string(400, 'w'));

        painter.BeginFrame({0, 0, 0, 255});
        if (c.picture)
            painter.DrawPicture(c.picture, c.rect, {1, 1, 1, c.alpha}, c.flipX);
        else
            painter.FillRect(c.rect, {1, 0, 0, c.alpha});
        painter.FinishFrame();
        EXPECT_EQ(Row(10, 100, 101)[0], c.left);
        EXPECT_EQ(Row(10, 300, 301)[0], c.right);
        if (c.left == '?') {
            // Half red over black, not over the white before.
            EXPECT_NEAR(Red(target.At(100, 10)), 128, 3);
            EXPECT_EQ(Green(target.At(100, 10)), 0);
        }
    }
}

TEST_F(PainterTest, APictureNotMadeYetLeavesTheBackgroundCleared) {
    // Out of time for new pictures this frame: the covering picture draws nothing yet.
    pictures.SetFrameBudget(std::chrono::milliseconds(1));
    auto now = std::chrono::steady_clock::now();
    pictures.SetClock([&now] { return now += std::chrono::milliseconds(5); });
    painter.BeginFrame({0, 0, 0, 255});
    painter.FillRect({0, 0, 400, 20}, {1, 1, 1, 1});
    painter.FinishFrame();
    pictures.EndFrame();

    painter.BeginFrame({0, 0, 0, 255});
    painter.DrawPicture("red", {0, 0, 400, 20}, {1, 1, 1, 1});
    painter.FinishFrame();
    EXPECT_EQ(pictures.TextureCount(), 0);
    EXPECT_EQ(Row(10, 0, 400), std::string(400, '.'));
}

}  // namespace
