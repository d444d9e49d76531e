#pragma once

#include <string>

#include "backends/sdl/LinkOpener.h"
#include "engine/services/Device.h"

namespace brimble::engine::sdl {

class Gamepads;
class Toast;

/// The device services of the desktop game: the language from the system's preferred locales
/// (or LANG), links through the backend's opener, vibration as a gamepad rumble, and "share" as
/// a copy to the clipboard that the window confirms with a toast.
class SdlDevice : public Device {
  public:
    /// What the toast says after a share.
    static constexpr const char* kSharedMessage = "Copied to the clipboard - paste it to share";

    /// `pads` and `toast` may be null (no rumble, no message); they and `links` must outlive
    /// the device.
    SdlDevice(Gamepads* pads, Toast* toast, LinkOpener& links)
        : _pads(pads), _toast(toast), _links(links) {}

    SystemLanguage Language() const override;
    bool HasKeyboard() const override { return true; }
    void OpenUrl(const std::string& url) override;
    void Vibrate(int milliseconds, int amplitude) override;
    void Share(const std::string& text) override;

  private:
    Gamepads* _pads;
    Toast* _toast;
    LinkOpener& _links;
};

}  // namespace brimble::engine::sdl
