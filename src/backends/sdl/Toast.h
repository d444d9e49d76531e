#pragma once

#include <string>

namespace brimble::engine::sdl {

class Painter;

/// A short message at the bottom of the window that fades after a few seconds ("Copied to the
/// clipboard"). Runs on real time, so it also fades while the game is paused.
class Toast {
  public:
    static constexpr double kSeconds = 3.0;

    void Show(std::string text, double seconds = kSeconds);
    /// Advances by `realSeconds` of wall-clock time.
    void Update(double realSeconds);
    bool Visible() const { return _left > 0.0; }
    const std::string& Text() const { return _text; }
    /// 1 while shown, falling to 0 over its last half second.
    float Alpha() const;
    void Draw(Painter& painter) const;

  private:
    std::string _text;
    double _left = 0.0;
};

}  // namespace brimble::engine::sdl
