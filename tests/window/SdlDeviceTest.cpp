/*
 * Checks two answers of the SDL device: the language it reads from the locale variables, and
 * vibration when no gamepad is there.
 */
#include "backends/sdl/SdlDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/desktop/UrlOpener.h"
#include "backends/sdl/Gamepads.h"

using namespace brimble::engine;
using namespace brimble::engine::sdl;

namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnv {
  public:
    // All four variables are cleared, since the others can outrank LANG. A null `lang` leaves them
    // all unset.
    explicit LocaleEnv(const char* lang) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            const char* v = std::getenv(name);
            _saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~LocaleEnv() {
        // Variables that were unset before are removed again, not set to an empty text.
        for (auto& [name, value] : _saved)
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

// One device answers for all three locales, so Language must look at the environment on each call
// and not keep its first answer.
TEST(SdlDeviceTest, TheLanguageIsTheSystemsPreferredOne) {
    brimble::engine::sdl::testing::StartHeadlessSdl();
    desktop::UrlOpener links;
    SdlDevice device(nullptr, nullptr, links);
    {
        LocaleEnv env("de_DE.UTF-8");
        EXPECT_EQ(device.Language(), SystemLanguage::German);
    }
    {
        LocaleEnv env("pt_BR.UTF-8");
        EXPECT_EQ(device.Language(), SystemLanguage::Portuguese);
    }
    {
        LocaleEnv env("C");
        EXPECT_EQ(device.Language(), SystemLanguage::Unknown);
    }
}

TEST(SdlDeviceTest, VibrationWithoutAGamepadDoesNothing) {
    Gamepads pads;
    desktop::UrlOpener links;
    SdlDevice device(&pads, nullptr, links);
    device.Vibrate(25, 128);
    // Vibrate returns nothing to check, so the same request goes straight to the gamepads, which
    // must refuse it.
    EXPECT_FALSE(pads.Rumble(25, 128));
}

}  // namespace
