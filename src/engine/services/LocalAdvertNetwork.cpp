/*
 * Simulates adverts on the engine's game time. `Show` fills `_show` and posts `End` for the moment
 * the advert is due to finish; either that task or an earlier `Close` empties `_show`, restarts
 * the placement's loading time and delivers the outcome. `_show` being set is what blocks a second
 * advert.
 */
#include "engine/services/LocalAdvertNetwork.h"

#include <algorithm>
#include <utility>

namespace brimble::engine {

namespace {
// Game time sums 1/60 steps; an advert due at exactly 1 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-6;

// Unavailable reports Failed like a failed show, though `Show` normally turns such a request away
// earlier because `IsReady` is false.
AdvertOutcome OutcomeOf(AdvertPolicy policy) {
    switch (policy) {
        case AdvertPolicy::Skipped:
            return AdvertOutcome::Skipped;
        case AdvertPolicy::Failed:
        case AdvertPolicy::Unavailable:
            return AdvertOutcome::Failed;
        case AdvertPolicy::Finished:
            break;
    }
    return AdvertOutcome::Finished;
}
}  // namespace

LocalAdvertNetwork::LocalAdvertNetwork(Engine& engine) : _engine(engine) {
    // Adverts start loading with the app, so they are counted from the engine's start.
    _readyAt.fill(kLoadSeconds);
}

LocalAdvertNetwork& LocalAdvertNetwork::Instance() {
    return Engine::Current().GetSystem<LocalAdvertNetwork>();
}

std::optional<AdvertPolicy> LocalAdvertNetwork::ParsePolicy(std::string_view text) {
    if (text == "finished") return AdvertPolicy::Finished;
    if (text == "skipped") return AdvertPolicy::Skipped;
    if (text == "failed") return AdvertPolicy::Failed;
    if (text == "unavailable") return AdvertPolicy::Unavailable;
    return std::nullopt;
}

std::optional<std::size_t> LocalAdvertNetwork::SlotOf(std::string_view placement) const {
    for (std::size_t i = 0; i < std::size(kPlacements); ++i)
        if (kPlacements[i] == placement) return i;
    return std::nullopt;
}

bool LocalAdvertNetwork::IsReady(std::string_view placement) const {
    if (Policy() == AdvertPolicy::Unavailable || _show) return false;
    const auto slot = SlotOf(placement);
    // With an advert due at 1.0, a summed time of 0.9999995 already counts as ready.
    return slot && _engine.GameTime() + kTimeEpsilon >= _readyAt[*slot];
}

void LocalAdvertNetwork::Show(std::string_view placement, OutcomeCallback onOutcome) {
    if (!IsReady(placement)) {
        // Posted even though the answer is known, so the callback never runs inside the caller's
        // own `Show` call.
        _engine.Post([cb = std::move(onOutcome)] {
            if (cb) cb(AdvertOutcome::Failed);
        });
        return;
    }
    const double duration = Interactive() ? kCountdownSeconds : kPolicyShowSeconds;
    // The id tells a late `End` which show it belongs to. A show started at 1 s is due to end at 6
    // s; closed at 2 s, it can be followed by another at 3 s, and the first task then finds a
    // different id and leaves the new advert alone.
    const std::uint64_t id = ++_lastShowId;
    _show = OnScreen{id, *SlotOf(placement), _engine.GameTime() + duration, std::move(onOutcome)};
    // Settled now, so a policy change while the advert is up affects only later shows.
    const AdvertOutcome outcome = Interactive() ? AdvertOutcome::Finished : OutcomeOf(Policy());
    _engine.Post([this, id, outcome] { End(id, outcome); }, duration);
}

std::optional<AdvertShowing> LocalAdvertNetwork::Showing() const {
    if (!_show) return std::nullopt;
    return AdvertShowing{std::string(kPlacements[_show->placement]),
                         std::max(0.0, _show->endsAt - _engine.GameTime())};
}

void LocalAdvertNetwork::Close() {
    if (!_show) return;
    const bool early = _engine.GameTime() + kTimeEpsilon < _show->endsAt;
    // The advert leaves the screen now; the outcome follows on the main loop, as always.
    OnScreen show = std::move(*_show);
    // Cleared before the outcome is posted, so `Showing` is empty at once and the pending `End`
    // does nothing.
    _show.reset();
    _readyAt[show.placement] = _engine.GameTime() + kLoadSeconds;
    _engine.Post([cb = std::move(show.onOutcome), early] {
        if (cb) cb(early ? AdvertOutcome::Skipped : AdvertOutcome::Finished);
    });
}

void LocalAdvertNetwork::End(std::uint64_t showId, AdvertOutcome outcome) {
    if (!_show || _show->id != showId) return;  // closed by the player already
    // The callback is moved out and `_show` cleared before it runs, so it may itself call `Show`,
    // for instance for the other placement.
    OutcomeCallback cb = std::move(_show->onOutcome);
    _readyAt[_show->placement] = _engine.GameTime() + kLoadSeconds;
    _show.reset();
    if (cb) cb(outcome);
}

}  // namespace brimble::engine
