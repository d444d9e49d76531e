/*
 * Keeps the process-wide preference store: callers get the installed one, or a shared in-memory
 * fallback while none is set.
 */
#include "platform/PreferenceStore.h"

#include "platform/MemoryPreferenceStore.h"

namespace brimble::platform {

namespace {
PreferenceStore*& Installed() {
    static PreferenceStore* store = nullptr;
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    if (Installed() == nullptr) {
        // Created on first need and then reused, so values put there outlast a single call.
        static MemoryPreferenceStore fallback;
        return fallback;
    }
    return *Installed();
}

void PreferenceStore::SetInstance(PreferenceStore* store) {
    Installed() = store;
}

}  // namespace brimble::platform
