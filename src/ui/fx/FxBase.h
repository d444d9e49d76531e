#pragma once

#include "engine/core/Component.h"

namespace brimble::ui {

/// Ends an effect: sits on a direct child of the effect's root, on the object whose animation
/// plays the effect, and destroys the whole instance when that animation's end event calls
/// OnCompleted. Never put it on the root itself: its parent would be the effects root.
class FxBase : public engine::Component {
  public:
    void OnCompleted();
};

}  // namespace brimble::ui
