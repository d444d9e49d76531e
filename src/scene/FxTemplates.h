#pragma once

#include "engine/core/Engine.h"

namespace brimble::scene {

/// The effect templates: each plays one animation on a child of its root and ends through
/// FxBase at the clip's end.
class FxTemplates {
  public:
    /// A spinning coin rising and fading.
    static engine::ObjectTemplate CoinFx();
    /// A floating text rising and fading; FxManager sets its text, colour and size.
    static engine::ObjectTemplate TextFx();
    /// The green puff of someone turning into a zombie.
    static engine::ObjectTemplate ZombieFx();
};

}  // namespace brimble::scene
