// brimble --screenshots: the real program tours every screen offscreen; each picture must be a
// full picture and show its screen's main controls where the interface lays them out.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/headless/HeadlessAudioOutput.h"
#include "backends/headless/HeadlessDevice.h"
#include "engine/context/ServiceContext.h"
#include "engine/core/Engine.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIScreen.h"
#include "scene/ControlNames.h"
#include "scene/GameScene.h"

namespace brimble::engine::sdl::testing {
namespace {

namespace fs = std::filesystem;

// Not 16:9, so that the interface is scaled and centred with bands, as on many screens.
constexpr int kWidth = 800;
constexpr int kHeight = 480;

// These names are the files the program must write, without .png. The first two tests walk this
// list, while the control test keeps its own map under the same names, so a new screen belongs in
// both.
const std::vector<std::string> kPictures = {"lobby", "settings", "goal",     "game",    "play",
                                            "rate",  "win",      "birdshop", "penalty", "lose"};

// The game next to this test program, or where BRIMBLE_GAME says.
fs::path GameProgram() {
    // The variable wins over the default and its path is returned unchecked; SetUpTestSuite is
    // what tests that the file exists.
    if (const char* path = std::getenv("BRIMBLE_GAME")) return path;
    // On Linux this link names the running test binary, so the default does not depend on the
    // working directory.
    return fs::read_symlink("/proc/self/exe").parent_path() / "brimble";
}

// A decoded PNG: 0xAARRGGBB pixels, row by row.
struct Picture {
    // Zero width and height with no pixels is what a failed Load leaves, so the tests check the
    // size before they read pixels.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // Rows are packed without padding, so the index is y * width + x. Nothing is checked here:
    // callers must keep x and y inside the picture.
    std::uint32_t At(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    static Picture Load(const fs::path& file) {
        Picture p;
        // Cairo returns a surface object even when reading fails, with the error in its status, so
        // the destroy below is right on both paths.
        cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            p.width = cairo_image_surface_get_width(surface);
            p.height = cairo_image_surface_get_height(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            const auto* data = cairo_image_surface_get_data(surface);
            for (int y = 0; y < p.height; ++y) {
                // The stride counts bytes and may be larger than four times the width. It is
                // therefore added to the byte pointer before the cast, and only `width` pixels of
                // each row are copied.
                const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
                p.pixels.insert(p.pixels.end(), row, row + p.width);
            }
        }
        cairo_surface_destroy(surface);
        return p;
    }
};

// The largest difference in one channel, with alpha ignored, so a plain 0xRRGGBB constant can be
// compared with a pixel. For 0x102030 and 0x182C30 the differences are 8, 12 and 0, which gives
// 12.
int Distance(std::uint32_t a, std::uint32_t b) {
    return std::max(
        {std::abs(Red(a) - Red(b)), std::abs(Green(a) - Green(b)), std::abs(Blue(a) - Blue(b))});
}

// Moves each edge outwards by `by`, so the size grows by twice that: 100 x 40 grown by 3 becomes
// 106 x 46 around the same centre.
PixelRect Grown(const PixelRect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// How much of what is drawn inside `r` (its middle, clear of rounded corners) is found nowhere
// in a thin band around it, leaving out the neighbouring controls `others`: near 1 where a
// control stands out from what lies behind it, near 0 where the surroundings simply go on.
double Novelty(const Picture& p, const PixelRect& r, const std::vector<PixelRect>& others = {}) {
    std::vector<std::uint32_t> around;
    const float size = std::min(r.width, r.height);
    // The band starts a little way off the control, so that its own soft edge is not taken for
    // surroundings. For a 100 x 40 button the gap is max(3, 2) = 3 pixels and the band max(4, 3.2)
    // = 4, which covers 3 to 7 pixels outside the button.
    const PixelRect inner = Grown(r, std::max(3.0f, 0.05f * size));
    const PixelRect outer = Grown(inner, std::max(4.0f, 0.08f * size));
    for (int y = int(outer.y); y < int(outer.y + outer.height); ++y)
        for (int x = int(outer.x); x < int(outer.x + outer.width); ++x) {
            const Vec2 at{float(x), float(y)};
            if (x < 0 || y < 0 || x >= p.width || y >= p.height || inner.Contains(at)) continue;
            const bool covered = std::any_of(others.begin(), others.end(), [&](const PixelRect& o) {
                // Each neighbour is widened by a tenth of its shorter side to take its edge along.
                // Without this, a neighbour in the same colours would make this control look like
                // its surroundings.
                return Grown(o, 0.1f * std::min(o.width, o.height)).Contains(at);
            });
            if (!covered) around.push_back(p.At(x, y));
        }
    int novel = 0;
    int samples = 0;
    constexpr int kGrid = 12;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // Samples sit at the centres of 12 x 12 cells over the middle 60 percent. On a control
            // 100 pixels wide they run from 22.5 to 77.5 pixels from its left edge, before
            // rounding down.
            const int x = int(r.x + r.width * (0.2f + 0.6f * (float(i) + 0.5f) / kGrid));
            const int y = int(r.y + r.height * (0.2f + 0.6f * (float(j) + 0.5f) / kGrid));
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            ++samples;
            const std::uint32_t c = p.At(x, y);
            // A sample is compared with the whole band, not just the nearest part, so a background
            // colour found on one side is enough to make it count as seen.
            const bool seen = std::any_of(around.begin(), around.end(),
                                          [c](std::uint32_t a) { return Distance(a, c) <= 24; });
            novel += seen ? 0 : 1;
        }
    // A rectangle wholly off the picture has no samples and scores 0, so it fails a check for a
    // control that stands out.
    return samples == 0 ? 0.0 : double(novel) / samples;
}

// The share of the pixels inside `r` within `tolerance` of `colour` (0xRRGGBB).
double Share(const Picture& p, const PixelRect& r, std::uint32_t colour, int tolerance) {
    int near = 0;
    int all = 0;
    // Clamping to the picture keeps At within its pixels. A rectangle that lies outside leaves the
    // loops empty, and the share is then 0.
    for (int y = std::max(0, int(r.y)); y < std::min(p.height, int(r.y + r.height)); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(p.width, int(r.x + r.width)); ++x) {
            ++all;
            near += Distance(p.At(x, y), colour) <= tolerance ? 1 : 0;
        }
    return all == 0 ? 0.0 : double(near) / all;
}

// Where the interface lays its controls out on a screen of the pictures' size: the scene
// built headless, as the game builds it, and asked.
class Layout {
  public:
    // The services hold pointers to the device, audio and store members, and the engine is made
    // only once they are in place. The screen size is set before the single step, so that this
    // frame already runs at the pictures' size.
    Layout(int width, int height, const fs::path& dataDir)
        : _services(ServiceContext::Services{dataDir, 1, &_device, &_audio, &_store, nullptr}) {
        _engine = std::make_unique<Engine>();
        scene::BuildGameScene(*_engine);
        _engine->GetSystem<UIScreen>().SetScreenSize({float(width), float(height)});
        _engine->Step(1.0 / 60.0);
    }
    // The engine goes first, while the services and headless parts it was built with still exist.
    ~Layout() { _engine.reset(); }
    // Gives nullopt when the scene has no object of that name. Otherwise the rectangle is in the
    // pixels of the pictures, as both use the same size.
    std::optional<PixelRect> ScreenRect(const std::string& name) const {
        const SceneObject* object = _engine->FindObject(name);
        if (object == nullptr) return std::nullopt;
        return UIRect::ScreenRectOf(*object);
    }

  private:
    // The order of these members matters: they are built from top to bottom, and _services takes
    // the addresses of the three above it.
    MemoryPreferenceStore _store;
    HeadlessDevice _device;
    HeadlessAudioOutput _audio;
    ServiceContext _services;
    std::unique_ptr<Engine> _engine;
};

// The tour runs once for the whole suite. Its folder, log and exit status are static, and the
// tests only read them.
class ScreenshotTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        _dir = new TempDir();
        const fs::path program = GameProgram();
        ASSERT_TRUE(fs::is_regular_file(program))
            << program << " is missing: build the brimble target (or set BRIMBLE_GAME)";
        const std::string out = (_dir->Path() / "pictures").string();
        const std::string log = (_dir->Path() / "log.txt").string();
        const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        // The status is kept, not asserted here, so that the first test can report it together
        // with what the program wrote to standard error.
        _status = RunLogged({program.string(), "--screenshots", out, "--size", size}, log);
        _log = new std::string(FileText(log));
    }
    static void TearDownTestSuite() {
        delete _dir;
        delete _log;
        _dir = nullptr;
        _log = nullptr;
    }

    static Picture Load(const std::string& name) {
        return Picture::Load(_dir->Path() / "pictures" / (name + ".png"));
    }

    // Pointers let the folder live exactly from suite set-up to tear-down; deleting it removes the
    // pictures from disk.
    static inline TempDir* _dir = nullptr;
    static inline std::string* _log = nullptr;
    static inline int _status = -1;
};

TEST_F(ScreenshotTest, ReachesEveryScreenAndEndsWell) {
    EXPECT_EQ(_status, 0) << *_log;
    for (const std::string& name : kPictures)
        EXPECT_TRUE(fs::is_regular_file(_dir->Path() / "pictures" / (name + ".png")))
            << name << ".png missing\n"
            << *_log;
}

TEST_F(ScreenshotTest, EveryPictureIsAFullPictureAtTheAskedSize) {
    for (const std::string& name : kPictures) {
        SCOPED_TRACE(name);
        const Picture p = Load(name);
        // These stop the test before the loops below, which use kWidth and kHeight as their bounds
        // when calling At.
        ASSERT_EQ(p.width, kWidth);
        ASSERT_EQ(p.height, kHeight);
        // Distinct colours, a little quantised so that anti-aliasing alone does not count.
        std::set<std::uint32_t> colours;
        // The mask drops alpha and the low three bits of each channel: 0xFF123456 becomes
        // 0x103050.
        for (std::uint32_t c : p.pixels) colours.insert(c & 0xF8F8F8);
        EXPECT_GT(colours.size(), 400u);
        // Nothing is left undrawn: the four corners' quarters each hold several colours.
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx) {
                // Every third pixel both ways gives 134 x 80 samples a quarter. The coarser mask
                // keeps 16 levels a channel, so slight shading does not add up to many colours.
                std::set<std::uint32_t> quarter;
                for (int y = qy * kHeight / 2; y < (qy + 1) * kHeight / 2; y += 3)
                    for (int x = qx * kWidth / 2; x < (qx + 1) * kWidth / 2; x += 3)
                        quarter.insert(p.At(x, y) & 0xF0F0F0);
                EXPECT_GT(quarter.size(), 20u) << "quarter " << qx << "," << qy;
            }
    }
}

TEST_F(ScreenshotTest, MainControlsAreDrawnWhereTheLayoutPutsThem) {
    const std::map<std::string, std::vector<std::string>> controls = {
        {"lobby",
         {scene::controls::LobbyStartButton, scene::controls::LobbySettingsButton,
          scene::controls::LobbyShopButton}},
        {"settings",
         {scene::controls::SettingsCloseButton, scene::controls::SettingsShareButton,
          scene::controls::SettingsSoundToggle, scene::controls::SettingsMusicToggle,
          scene::controls::SettingsHapticsToggle}},
        {"goal", {scene::controls::GoalImage}},
        {"game",
         {scene::controls::GameShootButton, scene::controls::GameTurnButton,
          scene::controls::GameBoostButton, scene::controls::GameSettingsButton,
          scene::controls::GameGoalImage}},
        {"play",
         {scene::controls::GameTurnButton, scene::controls::GameBoostButton,
          scene::controls::GameGoalImage}},
        {"rate",
         {scene::controls::RateButton, scene::controls::RateCloseButton,
          scene::controls::RateStar(0), scene::controls::RateStar(1), scene::controls::RateStar(2),
          scene::controls::RateStar(3), scene::controls::RateStar(4)}},
        {"win",
         {scene::controls::WinNextButton, scene::controls::WinDoubleRewardButton,
          scene::controls::WinCloseButton, scene::controls::WinShopButton,
          scene::controls::WinStar(0), scene::controls::WinStar(1), scene::controls::WinStar(2)}},
        {"penalty",
         {scene::controls::GameTurnButton, scene::controls::GameBoostButton,
          scene::controls::GameGoalImage}},
        {"birdshop",
         {scene::controls::ShopCloseButton, scene::controls::ShopCard(data::Bird::Pigeon),
          scene::controls::ShopCard(data::Bird::Crow),
          scene::controls::ShopCard(data::Bird::Seagull),
          scene::controls::ShopCard(data::Bird::Toucan),
          scene::controls::ShopCard(data::Bird::Pelican),
          scene::controls::ShopUseButton(data::Bird::Pigeon),
          scene::controls::ShopBuyButton(data::Bird::Crow)}},
        {"lose",
         {scene::controls::LoseRestartButton, scene::controls::LoseContinueButton,
          scene::controls::LoseCloseButton, scene::controls::LoseShopButton,
          scene::controls::LoseOutOfAmmoNotice}},
    };
    // One scene serves all the pictures. It is never switched to the screen in question: controls
    // are looked up by name, wherever they belong.
    const Layout layout(kWidth, kHeight, _dir->Path() / "layout");
    for (const auto& [picture, names] : controls) {
        const Picture p = Load(picture);
        // A missing or unreadable picture has width 0 and is caught here, before it is measured.
        ASSERT_EQ(p.width, kWidth) << picture;
        std::vector<PixelRect> rects;
        for (const std::string& name : names) {
            const auto rect = layout.ScreenRect(name);
            ASSERT_TRUE(rect.has_value()) << name << ": no such control";
            // Too narrow a rectangle would put many of the samples on the same few pixels.
            ASSERT_GT(rect->width, 8.0f) << name;
            rects.push_back(*rect);
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(picture + ": " + names[i]);
            std::vector<PixelRect> others = rects;
            // All the screen's other listed controls are left out of the band, so each one is
            // measured against the background alone.
            others.erase(others.begin() + std::ptrdiff_t(i));
            // With all 144 samples on the picture, at least 51 must have a colour that the band
            // lacks.
            EXPECT_GT(Novelty(p, rects[i], others), 0.35);
        }
    }
    // The words a new player reads: white outlined titles, dark print on the goal card.
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    constexpr std::uint32_t kInk = 0x2B2233;  // the outline and print colour of the art
    const struct {
        const char* picture;
        const char* label;
        bool outlined;
    } words[] = {{"lobby", scene::controls::LobbyLevelText, true},
                 {"goal", scene::controls::GoalLevelText, true},
                 {"goal", scene::controls::GoalHintText, false}};
    for (const auto& w : words) {
        SCOPED_TRACE(std::string(w.picture) + ": " + w.label);
        const auto rect = layout.ScreenRect(w.label);
        ASSERT_TRUE(rect.has_value());
        const Picture p = Load(w.picture);
        // Letters cover little of their box, so small shares are enough. In a label of 200 x 40,
        // or 8000 pixels, more than 80 must be near the ink, and more than 160 near white if it is
        // outlined.
        EXPECT_GT(Share(p, *rect, kInk, 40), 0.01);
        if (w.outlined) {
            EXPECT_GT(Share(p, *rect, kWhite, 12), 0.02);
        }
    }

    // The measure tells a control from the street: where the Play button stands in the lobby,
    // the goal screen shows only pavement and road.
    EXPECT_LT(Novelty(Load("goal"), *layout.ScreenRect(scene::controls::LobbyStartButton)), 0.2);
}

}  // namespace
}  // namespace brimble::engine::sdl::testing
