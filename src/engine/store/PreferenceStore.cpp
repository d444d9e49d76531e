/*
 * Holds the process's preference store as an unowned pointer that starts null, so Instance throws
 * until SetInstance has been given a store.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/core/ServiceNotInstalledError.h"

namespace brimble::engine {

namespace {
// Returned by reference so that SetInstance can assign through the call.
PreferenceStore*& Installed() {
    static PreferenceStore* store = nullptr;
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    if (Installed() == nullptr) throw ServiceNotInstalledError("preference store");
    return *Installed();
}

void PreferenceStore::SetInstance(PreferenceStore* store) {
    Installed() = store;
}

}  // namespace brimble::engine
