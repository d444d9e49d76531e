#pragma once

#include <string>

#include "backends/sdl/SdlDevice.h"

namespace brimble::engine::web {

/// The device services of the game in a browser: the language and the links as on the desktop
/// (SDL asks the browser for the language; the URL opener opens a new tab), vibration through
/// `navigator.vibrate`, and share through the Web Share API where the browser has it, else a copy
/// to the clipboard with the desktop's on-screen notice.
class WebDevice : public sdl::SdlDevice {
  public:
    /// `toast` says that a text was copied; it may be null. It and `links` must outlive the
    /// device.
    WebDevice(sdl::Toast* toast, sdl::LinkOpener& links)
        : SdlDevice(nullptr, toast, links), _toast(toast) {}

    /// The page is played on phones too: the buttons say nothing of keys.
    bool HasKeyboard() const override { return false; }
    void Vibrate(int milliseconds, int amplitude) override;
    void Share(const std::string& text) override;

  private:
    sdl::Toast* _toast;
};

}  // namespace brimble::engine::web
