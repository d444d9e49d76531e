#pragma once

#include <string>

#include "app/sim/PlayerModel.h"

namespace brimble::sim {

/// The section of balance.md that explains the human-like player: each figure as the model
/// uses it, what it stands for and where it comes from.
class PlayerModelNotes {
  public:
    static std::string Markdown(const PlayerFigures& figures);
};

}  // namespace brimble::sim
