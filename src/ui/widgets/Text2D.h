#pragma once

#include <string>

#include "engine/core/Component.h"

namespace brimble::ui {

/// Puts the world text (or any renderer) on its object onto a named sorting layer and order
/// when it is created, so it is drawn in the right place among the sprites.
class Text2D : public engine::Component {
  public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

  protected:
    void Awake() override;
};

}  // namespace brimble::ui
