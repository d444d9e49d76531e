#pragma once

#include <optional>

#include "app/sim/AttemptReport.h"

namespace brimble::gameplay {
class GameController;
}
namespace brimble::ui {
class UIManager;
}

namespace brimble::sim {

/// Watches the game frame by frame and writes one AttemptReport per attempt at a level: play
/// begins (after the goal screen, or on a continue), the level ends (hits, reward, reason and
/// clock are taken then), and the report is complete when the attempt's win or lose screen is
/// left (the balance is taken then).
class AttemptRecorder {
  public:
    /// Game seconds without a level beginning or ending after which the game counts as stuck.
    static constexpr double StuckSeconds = 300.0;

    /// Call once per frame with the bot's drops so far.
    void Observe(const gameplay::GameController& game, const ui::UIManager& screens, int dropsSoFar,
                 double now);

    /// The level just ended in this frame (its report is not complete yet).
    std::optional<AttemptReport> TakeEnded();
    /// A report whose screen was left.
    std::optional<AttemptReport> TakeCompleted();
    /// The game stopped moving: the report of the attempt in hand, failed with reason Stuck.
    std::optional<AttemptReport> TakeStuck(const gameplay::GameController& game, double now);
    /// The game closes: the report still waiting for its screen to be left, if any.
    std::optional<AttemptReport> Finish();

  private:
    enum class Phase { Idle, Playing, Ended };

    Phase _phase = Phase::Idle;
    AttemptReport _current;
    int _dropsAtStart = 0;
    bool _sawResultScreen = false;
    double _lastProgress = 0.0;
    std::optional<AttemptReport> _ended;
    std::optional<AttemptReport> _completed;
};

}  // namespace brimble::sim
