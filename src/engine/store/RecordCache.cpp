/*
 * Gets the cache through its ServiceSlot on each call, keeping no pointer here.
 */
#include "engine/store/RecordCache.h"

#include "engine/core/ServiceSlot.h"

namespace brimble::engine {

RecordCache& RecordCache::Instance() {
    return ServiceSlot<RecordCache>::Get("record cache");
}

}  // namespace brimble::engine
