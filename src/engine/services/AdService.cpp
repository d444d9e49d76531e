/*
 * Chooses the ad service in use: the one installed through SetInstance, or the local network while
 * none is.
 */
#include "engine/services/AdService.h"

#include "engine/services/LocalAdNetwork.h"

namespace brimble::engine {

namespace {
AdService*& Installed() {
    static AdService* service = nullptr;
    return service;
}
}  // namespace

std::string AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Failed:
            return "Failed";
        case AdOutcome::Skipped:
            return "Skipped";
        case AdOutcome::Finished:
            return "Finished";
    }
    // Reached by values outside the enumerators: 7 gives "7".
    return std::to_string(int(outcome));
}

AdService& AdService::Instance() {
    // Read on every call, so a newly installed service serves from the next call on.
    if (Installed() != nullptr) return *Installed();
    return LocalAdNetwork::Instance();
}

void AdService::SetInstance(AdService* service) {
    Installed() = service;
}

}  // namespace brimble::engine
