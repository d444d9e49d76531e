#include "engine/store/PreferenceStore.h"

#include "engine/core/NotInstalled.h"

namespace brimble::engine {

namespace {
PreferenceStore*& Installed() {
    static PreferenceStore* store = nullptr;
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::Instance() {
    if (Installed() == nullptr) throw NotInstalled("preference store");
    return *Installed();
}

void PreferenceStore::SetInstance(PreferenceStore* store) {
    Installed() = store;
}

}  // namespace brimble::engine
