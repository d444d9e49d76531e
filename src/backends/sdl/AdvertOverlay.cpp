/*
 * Lays the local network's current advert over the game and decides which presses it keeps. The
 * network is looked up afresh each time, so an engine without that system counts as showing no
 * advert. Update measures the time since one last showed, which PointerDown needs once the advert
 * is gone. PointerDown remembers whether a press began on the close button, and PointerUp closes
 * only when it also ends there, through the same Back that serves the keys.
 */
#include "backends/sdl/AdvertOverlay.h"

#include <cmath>
#include <string>

#include "backends/sdl/Painter.h"
#include "engine/services/LocalAdvertNetwork.h"
#include "engine/ui/UIScreen.h"

namespace brimble::engine::sdl {

namespace {
std::optional<AdvertShowing> ShowingOn(Engine& engine) {
    const auto* network = engine.FindSystem<LocalAdvertNetwork>();
    return network ? network->Showing() : std::nullopt;
}
}  // namespace

bool AdvertOverlay::Showing() const {
    return ShowingOn(_engine).has_value();
}

PixelRect AdvertOverlay::CloseRect() const {
    return _engine.GetSystem<UIScreen>().CanvasRectToScreen(kCloseButton);
}

void AdvertOverlay::Update(double dt) {
    // The count starts at the full afterglow, so the button's place takes no presses before a
    // first advert.
    _sinceShown = Showing() ? 0.0 : _sinceShown + dt;
}

bool AdvertOverlay::PointerDown(Vec2 screen) {
    if (!Showing()) {
        // A press in the afterglow is swallowed but not remembered, so its release closes nothing,
        // not even an advert that appeared in between.
        _closePressed = false;
        return _sinceShown < kCloseAfterglow && CloseRect().Contains(screen);
    }
    _closePressed = CloseRect().Contains(screen);
    return true;
}

void AdvertOverlay::PointerUp(Vec2 screen) {
    const bool close = _closePressed && CloseRect().Contains(screen);
    _closePressed = false;
    if (close) Back();
}

bool AdvertOverlay::Back() {
    auto* network = _engine.FindSystem<LocalAdvertNetwork>();
    if (network == nullptr || !network->Showing()) return false;
    network->Close();
    // True even if the network keeps the advert up: the key has been used and should not reach the
    // game as well.
    return true;
}

void AdvertOverlay::Draw(Painter& painter) const {
    const auto showing = ShowingOn(_engine);
    if (!showing) return;
    const UIScreen& screen = _engine.GetSystem<UIScreen>();
    const Vec2 out = painter.OutputSize();
    const float scale = screen.CanvasScale();
    // Covers the whole output first, since the panel fills only the canvas's rectangle.
    painter.FillRect({0.0f, 0.0f, out.x, out.y}, {0.08f, 0.06f, 0.1f, 1.0f});
    const PixelRect panel = screen.CanvasScreenRect();
    if (painter.Pictures().NaturalSize("advert_panel")) {
        painter.DrawPicture("advert_panel", panel, Color::White(), false, true);
    } else {
        painter.FillRect(panel, {0.98f, 0.76f, 0.2f, 1.0f});
        painter.DrawText("Advert", panel, 160.0f * scale, TextAlignment::Center, Color::White(),
                         true, true);
    }

    const PixelRect badge = screen.CanvasRectToScreen(kCountdown);
    // Rounded up, so 2.1 s left reads 3 and "OK" appears only when no time remains.
    const int seconds = int(std::ceil(showing->secondsLeft));
    painter.DrawPicture("ui_button_round", badge, {0.2f, 0.2f, 0.25f, 0.85f});
    painter.DrawText(seconds > 0 ? std::to_string(seconds) : "OK", badge, 64.0f * scale,
                     TextAlignment::Center, Color::White(), true, true);

    const PixelRect close = CloseRect();
    const Color look = _closePressed ? Color{0.78f, 0.78f, 0.78f, 1.0f} : Color::White();
    painter.DrawPicture("ui_button_round", close, look);
    // On a button 150 wide the inset is 33 a side, leaving 84 for the icon.
    const float inset = close.width * 0.22f;
    painter.DrawPicture(
        "icon_close",
        {close.x + inset, close.y + inset, close.width - 2 * inset, close.height - 2 * inset}, look,
        false, true);
    if (!painter.Pictures().NaturalSize("icon_close"))
        painter.DrawText("X", close, 72.0f * scale, TextAlignment::Center, Painter::kOutline, true,
                         false);
}

}  // namespace brimble::engine::sdl
