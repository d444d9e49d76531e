#pragma once

#include <string>

#include "backends/sdl/UrlOpener.h"
#include "engine/services/Device.h"

namespace brimble::engine::sdl {

class Gamepads;
class Toast;

/// The device services of the desktop game: the language from the system's preferred locales
/// (or LANG), links through the system's opener, vibration as a gamepad rumble, and "share" as
/// a copy to the clipboard that the window confirms with a toast.
class SdlDevice : public Device {
  public:
    /// What the toast says after a share.
    static constexpr const char* kSharedMessage = "Copied to the clipboard - paste it to share";

    /// `pads` and `toast` may be null (no rumble, no message); they must outlive the device.
    SdlDevice(Gamepads* pads, Toast* toast) : _pads(pads), _toast(toast) {}

    SystemLanguage Language() const override;
    bool HasKeyboard() const override { return true; }
    void OpenUrl(const std::string& url) override;
    void Vibrate(int milliseconds, int amplitude) override;
    void Share(const std::string& text) override;

    UrlOpener& Opener() { return _opener; }

  private:
    Gamepads* _pads;
    Toast* _toast;
    UrlOpener _opener;
};

}  // namespace brimble::engine::sdl
