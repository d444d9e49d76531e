#pragma once

#include "backends/sdl/Painter.h"
#include "engine/core/Engine.h"
#include "engine/ui/UIDrawList.h"

namespace brimble::engine::sdl {

/// Paints the interface over the street: every shown image and label of the visible canvases,
/// in draw order, scaled to fit the window. A plain full-screen rectangle (a dimmer, a backdrop)
/// reaches the window's edges, so a dimmed screen has no bright bands beside it.
class UIPainter {
  public:
    explicit UIPainter(Painter& painter) : _painter(painter) {}

    void Draw(Engine& engine);

  private:
    Painter& _painter;
    UIDrawList _list;
};

}  // namespace brimble::engine::sdl
