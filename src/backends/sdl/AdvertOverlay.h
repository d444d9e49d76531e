#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace brimble::engine::sdl {

class Painter;

/// The local advert network's full-screen advert, over everything: the "advert_panel" picture,
/// a countdown and a close button. While it shows it takes every press (the game beneath gets
/// none); a tap on the close button, or Esc, closes it (skipped while the countdown runs).
/// An advert that ends by itself leaves its close button taking presses a moment longer: the
/// player's tap aimed at it as the advert went never reaches the control beneath.
class AdvertOverlay {
  public:
    /// The close button and the countdown badge, in canvas pixels (1920 x 1080, y up).
    static constexpr PixelRect kCloseButton{1920.0f - 40.0f - 150.0f, 1080.0f - 40.0f - 150.0f,
                                            150.0f, 150.0f};
    static constexpr PixelRect kCountdown{40.0f, 1080.0f - 40.0f - 150.0f, 150.0f, 150.0f};
    /// How long the close button outlives its advert (seconds).
    static constexpr double kCloseAfterglow = 0.6;

    explicit AdvertOverlay(Engine& engine) : _engine(engine) {}

    /// An advert is on screen.
    bool Showing() const;
    /// The close button on the screen, in screen pixels.
    PixelRect CloseRect() const;

    /// Once a frame, before the frame's presses: how long since an advert last showed.
    void Update(double dt);
    /// A press anywhere while an advert shows is the overlay's (returns true), and so is one
    /// on the close button just after the advert went.
    bool PointerDown(Vec2 screen);
    /// The release of a press the overlay took: over the close button it closes the advert.
    void PointerUp(Vec2 screen);
    /// Esc or the pad's B: closes the advert; false when none shows.
    bool Back();

    void Draw(Painter& painter) const;

  private:
    Engine& _engine;
    bool _closePressed = false;
    double _sinceShown = kCloseAfterglow;
};

}  // namespace brimble::engine::sdl
