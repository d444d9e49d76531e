/*
 * Shows one message at a time near the bottom of the output: `Show` replaces the text and its
 * time, `Update` runs the time down to zero, and `Draw` fades by what is left.
 */
#include "backends/sdl/Toast.h"

#include <algorithm>

#include "backends/sdl/Painter.h"

namespace brimble::engine::sdl {

void Toast::Show(std::string text, double seconds) {
    _text = std::move(text);
    _left = seconds;
}

void Toast::Update(double realSeconds) {
    _left = std::max(0.0, _left - realSeconds);
}

float Toast::Alpha() const {
    // Opaque until the last half second; 0.25 s left gives 0.5.
    return float(std::clamp(_left / 0.5, 0.0, 1.0));
}

void Toast::Draw(Painter& painter) const {
    if (!Visible() || _text.empty()) return;
    const Vec2 out = painter.OutputSize();
    // At 1080 high the text is 43.2, the box 86.4 tall with its top at 950.4.
    const float size = std::max(14.0f, out.y * 0.04f);
    const float width =
        std::min(out.x * 0.9f, painter.Texts().Measure(_text, int(size), true).x + size * 2.0f);
    const float height = size * 2.0f;
    const PixelRect box{(out.x - width) * 0.5f, out.y - height - size, width, height};
    const float a = Alpha();
    painter.FillRect(box, {0.12f, 0.1f, 0.16f, 0.85f * a});
    painter.DrawText(_text, box, size, TextAlignment::Center, {1.0f, 1.0f, 1.0f, a}, true, false);
}

}  // namespace brimble::engine::sdl
