/*
 * Holds one process-wide pointer to the installed advert service and falls back to the local
 * network while it is null.
 */
#include "engine/services/AdvertService.h"

#include "engine/services/LocalAdvertNetwork.h"

namespace brimble::engine {

namespace {
AdvertService*& Installed() {
    static AdvertService* service = nullptr;
    return service;
}
}  // namespace

std::string AdvertOutcomeName(AdvertOutcome outcome) {
    switch (outcome) {
        case AdvertOutcome::Failed:
            return "Failed";
        case AdvertOutcome::Skipped:
            return "Skipped";
        case AdvertOutcome::Finished:
            return "Finished";
    }
    return std::to_string(int(outcome));
}

AdvertService& AdvertService::Instance() {
    // An installed service is returned before the local network is touched, so this path needs no
    // current Engine.
    if (Installed() != nullptr) return *Installed();
    return LocalAdvertNetwork::Instance();
}

void AdvertService::SetInstance(AdvertService* service) {
    // Only the pointer changes; the former service is not destroyed.
    Installed() = service;
}

}  // namespace brimble::engine
