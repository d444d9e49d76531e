#include "app/sim/PlayerSight.h"

namespace brimble::sim {

namespace {
// Longer than any delay drawn, so the look asked for is always kept.
constexpr double kKeepSeconds = 1.5;
}  // namespace

BotWorld PlayerSight::Look(const BotWorld& street, double now, double delay) {
    _looks.push_back({now, street.Walkers()});
    while (_looks.size() > 1 && _looks.front().time < now - kKeepSeconds) _looks.pop_front();
    const Glance* seen = &_looks.front();
    for (const Glance& glance : _looks) {
        if (glance.time > now - delay) break;
        seen = &glance;
    }
    BotWorld believed = street;
    believed.Recall(seen->walkers, float(now - seen->time));
    return believed;
}

}  // namespace brimble::sim
